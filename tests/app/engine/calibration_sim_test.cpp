/*
 * Drives calibration through a running engine on a simulated desktop, with time moved by the test
 * itself. start asks for a film and gives back the refusal text, and mark adds one click and reads
 * the result the shell was told. The cases then compare that result with the saved config and with
 * the shell's transcript. Reading shell.heard() empties it, so each check covers what came since
 * the last one.
 */
#include <filesystem>

#include "tests/support/engine_fixture.hpp"

namespace trevale::test {
namespace {

class Calibrating : public EngineFixture {
protected:
    // Empty when the film opened.
    std::string start(CalibrationKind kind) {
        // settle() lets the engine's reaction finish before the caller looks at the shell or
        // clicks on the film.
        const auto started = engine().start_calibration(kind);
        settle();
        return started ? "" : started.error();
    }

    // Fits the kinds that one click completes; ScreenAndTile needs two, so it is clicked by hand.
    CalibrationResult mark(CalibrationKind kind, Point point) {
        EXPECT_EQ(start(kind), "");
        click_film(point);
        return shell.last_calibration();
    }
};

constexpr std::string_view renew_first =
    "Calibre primeiro o botão Renovar (1/2) com o tamanho atual da janela.";

// The combo has sent Q at 0 ms when calibration begins at 30 ms, so its W, due at 50 ms, does not
// come. While the film is open, F1 at 200 ms reaches the game as a plain key press.
TEST_F(Calibrating, StopsTheComboAndSuspendsShortcutsUntilTheFilmCloses) {
    play("F1 @0, minimise game @30", 30ms);
    EXPECT_EQ(start(CalibrationKind::ScreenAndTile), "");
    EXPECT_EQ(open_film(), (OpenFilm{CalibrationKind::ScreenAndTile, WindowSpec{}.client}));
    EXPECT_EQ(start(CalibrationKind::CompositePoint), "Já existe uma calibração em andamento.");
    play("F1 @200", 300ms);

    click_film({420, 320});
    // The clicks lie 40 px apart across, which gives the tile size.
    click_film({460, 320});
    EXPECT_EQ(shell.heard(), "config 1, calibration finished, restore settings");
    EXPECT_EQ(shell.last_calibration(),
              (CalibrationResult{true, "Tela calibrada: centro (400, 300), tile 40px (800×600)."}));
    const auto saved = saved_config().calibration;
    EXPECT_EQ(saved.player_pos, (Point{400, 300}));
    EXPECT_EQ(saved.tile_size_px, 40);
    EXPECT_EQ(saved.client_size, (ClientSize{800, 600}));

    play("F1 @400");
    EXPECT_EQ(game.saw(), "Q @0, physical F1 @200, Q @400, W @450, E @500");
}

TEST_F(Calibrating, TheGuildDailyTakesRenewThenConfirmAtOneWindowSize) {
    EXPECT_EQ(start(CalibrationKind::GuildDailyConfirm), renew_first);
    EXPECT_EQ(shell.heard(), "");

    EXPECT_TRUE(mark(CalibrationKind::GuildDailyRenew, {10, 20})
                    .message.starts_with("Renovar (1/2) calibrado em (10, 20)."));
    EXPECT_EQ(mark(CalibrationKind::GuildDailyConfirm, {30, 40}).message,
              "Guild Daily calibrada! Confirmar (2/2) em (30, 40).");
    EXPECT_EQ(saved_config().guild_daily, (GuildDailyConfig{{10, 20}, {30, 40}, {800, 600}}));

    desktop.move_window(game.id, {0, 0, 640, 480});
    shell.heard();
    // With no Renew point saved, the refusal above left the shell silent. Here a point exists but
    // belongs to 800×600, and the same refusal is followed by a restore of the settings window.
    EXPECT_EQ(start(CalibrationKind::GuildDailyConfirm), renew_first);
    EXPECT_EQ(shell.heard(), "restore settings");

    mark(CalibrationKind::GuildDailyRenew, {50, 60});
    // A Renew point at a new size empties the Confirm point, since the pair shares one client
    // size.
    EXPECT_EQ(saved_config().guild_daily, (GuildDailyConfig{{50, 60}, {}, {640, 480}}));
}

TEST_F(Calibrating, ACompositePointGoesToThePageAndACancelSavesNothing) {
    EXPECT_EQ(mark(CalibrationKind::CompositePoint, {7, 8}),
              (CalibrationResult{
                  true, "Ponto marcado: X 7 · Y 8 (800×600). Clique em \"Salvar e aplicar\" para ativar.",
                  CapturedPoint{{7, 8}, {800, 600}}}));

    EXPECT_EQ(start(CalibrationKind::ScreenAndTile), "");
    cancel_film(FilmCancel::Escape);
    EXPECT_EQ(shell.last_calibration(), (CalibrationResult{false, "Calibração cancelada (Esc)."}));
    // Revision 0 covers both halves: neither the marked point nor the cancelled film was saved.
    EXPECT_EQ(engine().store().snapshot().revision, 0U);
}

TEST_F(Calibrating, EveryFailureIsToldAndLeavesTheShortcutsWorking) {
    play("close game @0", 0ms);
    EXPECT_TRUE(start(CalibrationKind::ScreenAndTile).starts_with("Janela-alvo do jogo não encontrada."));
    perform("open game");
    shell.heard();
    {
        // The refusal lasts only for this block, so the later mark can open its film.
        const RefusedOverlay refused(Overlay::Film);
        EXPECT_TRUE(
            start(CalibrationKind::ScreenAndTile).starts_with("Falha ao abrir película de calibração: "));
    }
    EXPECT_EQ(shell.heard(), "restore settings");  // the film that never opened has nothing to report

    // Turns the config path itself into a folder with something in it, so the config file cannot
    // be written there.
    std::filesystem::create_directories(paths.config_path / "in the way");
    const auto unsaved = mark(CalibrationKind::GuildDailyRenew, {10, 20});
    EXPECT_FALSE(unsaved.ok);
    EXPECT_TRUE(unsaved.message.starts_with("Erro ao salvar calibração: "));

    play("F1 @0");
    EXPECT_EQ(game.saw(), "Q @0, W @50, E @100");
}

}  // namespace
}  // namespace trevale::test
