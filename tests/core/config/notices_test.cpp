/*
 * Checks which notices a configuration and its runtime context produce, in what order and with
 * what wording, and which of them reaches the HUD. The fixture begins with a setup that yields no
 * notice, so whatever a test then sees comes from its own changes to config or context. The
 * notices are rebuilt from both on every call, which lets a test change one setting and ask again.
 */
#include "core/config/notices.hpp"

#include <gtest/gtest.h>

#include "core/config/config.hpp"
#include "tests/core/config/input_literals.hpp"

namespace trevale {
namespace {

using composite_step::Catalog;
using composite_step::Mouse;
using test::chord;
using test::shortcut;
using Texts = std::vector<std::string>;

constexpr auto click = CompositeMouseAction::LeftClick;

// Starts from a player who has nothing to be told.
struct NoticeList : testing::Test {
    NoticeList() {
        config.utility_keys.combo_key = chord("C");
        // Copies the combo key into the combo steps. It has to follow the key assignment, or the
        // steps would stay without a key and the mode would be incomplete.
        config.sync_combo_step_keys();
        config.bindings.set_hotkey(HotkeySlot::PrimaryAction, shortcut("F1"));
    }

    std::vector<Notice> notices() const { return build_notices(config, context); }

    // Gives one compact line per notice: severity, code, then the shortcut slot or composite id if
    // there is one. The settings mark stands for a notice that is kept out of the HUD.
    Texts listed() const {
        Texts lines;
        for (const Notice& notice : notices()) {
            std::string line = to_string(notice.severity) + " " + to_string(notice.code);
            if (notice.hotkey_slot) line += " " + to_string(*notice.hotkey_slot);
            if (notice.composite_id) line += " #" + std::to_string(*notice.composite_id);
            lines.push_back(notice.show_in_hud ? line : line + " (settings)");
        }
        return lines;
    }

    Texts details() const {
        Texts texts;
        for (const Notice& notice : notices()) texts.push_back(notice.detail);
        return texts;
    }

    Config config;
    NoticeContext context;
};

TEST_F(NoticeList, SortsBySeverityAndOtherwiseKeepsItsOrder) {
    EXPECT_EQ(listed(), Texts{});
    // Replacing the whole hotkey table also removes the PrimaryAction shortcut set by the fixture,
    // which is why mode_incomplete is expected below. W clashes with moving up, while F2 clashes
    // with nothing.
    config.bindings.hotkeys = {{HotkeySlot::LureToggle, shortcut("W")},
                               {HotkeySlot::GuildDaily, shortcut("F2")}};
    // The second point is unmarked and the saved size differs from the 1280 × 720 client, so this
    // one setting yields both the incomplete and the resized notice.
    config.guild_daily = {{5, 5}, {}, {800, 600}};
    // Each step causes one notice: Buff has no key, the empty mouse step is incomplete, and the
    // last point was saved for another size. The shortcut 1 clashes with a default call key.
    config.composite_actions = {
        {7, "Ronda", shortcut("1"), {Catalog{"Buff"}, Mouse{}, Mouse{click, {0, 5}, {800, 600}}}}};
    context = {.target_status = TargetStatus::Background,
               .startup_warning = "arquivo ilegível",
               .plan_failure = "sem folga",
               .client_size = ClientSize{1280, 720},
               .controller_enabled = true,
               .lure_active = true,
               .portable_file_ignored = true,
               .not_elevated = true,
               .rotation_interrupted = true};

    EXPECT_EQ(listed(), (Texts{
                            "error config_load_failed",
                            "error rotation_interrupted",
                            "warning portable_mode_removed",
                            "warning plan_failed",
                            "warning mode_incomplete",
                            "warning guild_daily_resized",
                            "warning composite_mouse_resized #7 (settings)",
                            "warning hotkey_conflict lure_toggle",
                            "warning hotkey_conflict #7",
                            "warning controller_disconnected",
                            "warning lure_not_calibrated (settings)",
                            "warning lure_missing_poke_move (settings)",
                            "warning guild_daily_incomplete (settings)",
                            "warning composite_missing_key #7 (settings)",
                            "warning composite_mouse_incomplete #7 (settings)",
                            "warning running_without_admin (settings)",
                            "info lure_waiting_focus",
                        }));
}

TEST_F(NoticeList, AFileFromANewerVersionIsOnlyAWarning) {
    // The prefix alone lowers the severity from error to warning. It stays in the detail text.
    context.startup_warning = std::string(future_schema_prefix) + "2 itens";
    EXPECT_EQ(listed(), Texts{"warning config_load_failed"});
    EXPECT_EQ(details(), Texts{*context.startup_warning});
}

TEST_F(NoticeList, AResizedScreenMattersOnlyWhileSomethingAimsAtIt) {
    config.calibration.client_size = {800, 600};
    context.client_size = {1280, 720};
    // None of these uses raises the notice: a binding of another mode, a capture without a mouse
    // ball key, and a toggle for a lure that is switched off.
    config.bindings.mode_actions.rotation_15[ControllerButton::A] = controller_action::ChangeTarget{};
    config.bindings.mode_actions.simple_combo[ControllerButton::A] = controller_action::Capture{};
    config.bindings.global_actions[ControllerButton::B] = controller_action::LureToggle{};
    config.lure.enabled = false;
    config.lure.use_left_click = true;
    EXPECT_EQ(listed(), Texts{});

    // A single mouse ball key is enough to raise the notice while directional aim is on. The text
    // names Lure as well, although the lure is still disabled.
    config.capture.mouse_balls[2] = chord("B");
    EXPECT_EQ(details(), Texts{"A janela está em 1280 × 720 e a calibração é de 800 × 600. Recalibre para "
                               "usar Lure e Mira Direcional."});
    config.capture.directional_aim_enabled = false;
    EXPECT_EQ(listed(), Texts{});
    config.lure.enabled = true;
    EXPECT_EQ(listed(), Texts{"warning screen_resized"});

    // A size equal to the calibrated one is fine, and 0 × 0 gives nothing to compare with.
    for (const ClientSize size : {ClientSize{800, 600}, ClientSize{0, 0}}) {
        context.client_size = size;
        EXPECT_EQ(listed(), Texts{});
    }
}

TEST_F(NoticeList, DetailsNameWhatToMend) {
    context.client_size = {1280, 720};
    // W now belongs to both a movement and Buff, so the conflict text must list two uses for one
    // shortcut.
    config.utility_keys.buff_key = chord("W");
    config.bindings.set_hotkey(HotkeySlot::Resync, shortcut("W"));
    // Revive is named once per step that lacks a key, hence twice, while Buff has W. Of the two
    // points saved for other sizes only the first, 800 × 600, is named.
    config.composite_actions = {
        {7,
         " Ronda ",
         shortcut("Tab"),
         {Catalog{"Revive"}, Catalog{"Buff"}, Catalog{"Revive"}, Mouse{click, {5, 5}, {1280, 720}},
          Mouse{click, {5, 5}, {800, 600}}, Mouse{click, {5, 5}, {640, 480}}}}};

    const std::string advice = ". Com o jogo em foco, o jogo não recebe o seu aperto: troque o atalho.";
    EXPECT_EQ(details(),
              (Texts{
                  "A janela está em 1280 × 720, mas a composta \"Ronda\" tem ponto marcado em 800 × 600. "
                  "Marque o ponto novamente.",
                  "O atalho de Reiniciar rotação (W) é a mesma tecla de Movimento (Cima), Buff" + advice,
                  "O atalho da composta \"Ronda\" (Tab) é a mesma tecla de Trocar Alvo" + advice,
                  "A composta \"Ronda\" referencia Revive, Revive sem tecla configurada em Comandos → Ações "
                  "(esses passos serão pulados).",
              }));
}

TEST_F(NoticeList, TheHudShowsAnActionErrorOrElseItsMostSevereNotice) {
    // Neither flag gives a HUD line here. The missing elevation belongs to the settings only, and
    // the interrupted rotation gives none although the sorted list above shows it without the
    // settings mark.
    context.rotation_interrupted = context.not_elevated = true;
    EXPECT_EQ(hud_notice_line(std::nullopt, notices()), std::nullopt);

    context.startup_warning = "arquivo ilegível";
    context.controller_enabled = true;
    // The number counts the other HUD notices: the config error is shown and the disconnected
    // controller makes 1.
    EXPECT_EQ(hud_notice_line(std::nullopt, notices()),
              (HudNotice{"Config não carregou: usando os padrões", 1, NoticeSeverity::Error}));
    // An action error takes the line even from a more severe notice and brings its own severity.
    // Both notices are then waiting behind it, so the count is 2.
    EXPECT_EQ(hud_notice_line(ActionError::ComboInterrupted, notices()),
              (HudNotice{"Combo interrompido: alvo mudou", 2, NoticeSeverity::Warning}));
}

}  // namespace
}  // namespace trevale
