/*
 * Runs the opening half of a calibration and turns its result into settings and a message. start
 * checks that calibration is possible, stops running actions, sets the calibrating flag and opens
 * the film over the game. The film reports through the results channel, and whoever receives the
 * outcome uses write_calibration and calibration_message on it. After a successful start the flag
 * stays set until set_calibrating is called with false.
 */
#include "app/engine/calibration.hpp"

#include <utility>

#include <fmt/core.h>

#include "base/log.hpp"
#include "win32/window_focus.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::engine::calibration"};

constexpr const char* no_game_text =
    "Janela-alvo do jogo não encontrada. Abra o PokeAlliance e selecione-o em Geral.";
constexpr const char* renew_first_text =
    "Calibre primeiro o botão Renovar (1/2) com o tamanho atual da janela.";

void write(const film_capture::ScreenAndTile& screen, Config& config) {
    config.calibration.tile_size_px = screen.tile_size_px;
    config.calibration.player_pos = screen.player_pos;
    config.calibration.client_size = screen.client_size;
}

// A new Renew point starts the pair afresh. Calibrated at 1280×720, it stores that size and
// empties confirm_pos, so Confirm has to be calibrated again.
void write(const film_capture::GuildDailyRenew& renew, Config& config) {
    config.guild_daily.renew_pos = renew.point;
    config.guild_daily.confirm_pos = {};  // it may belong to another window size
    config.guild_daily.client_size = renew.client_size;
}

void write(const film_capture::GuildDailyConfirm& confirm, Config& config) {
    config.guild_daily.confirm_pos = confirm.point;
    config.guild_daily.client_size = confirm.client_size;
}

// std::visit needs an overload for every kind of capture, so this one exists although it stores
// nothing.
void write(const film_capture::CompositePoint& /*point*/, Config& /*config*/) {}

std::string describe(const film_capture::ScreenAndTile& screen) {
    return fmt::format("Tela calibrada: centro ({}, {}), tile {}px ({}×{}).", screen.player_pos.x,
                       screen.player_pos.y, screen.tile_size_px, screen.client_size.width,
                       screen.client_size.height);
}

std::string describe(const film_capture::GuildDailyRenew& renew) {
    return fmt::format(
        "Renovar (1/2) calibrado em ({}, {}). Agora abra a confirmação no jogo e calibre Confirmar (2/2).",
        renew.point.x, renew.point.y);
}

std::string describe(const film_capture::GuildDailyConfirm& confirm) {
    return fmt::format("Guild Daily calibrada! Confirmar (2/2) em ({}, {}).", confirm.point.x,
                       confirm.point.y);
}

std::string describe(const film_capture::CompositePoint& marked) {
    return fmt::format("Ponto marcado: X {} · Y {} ({}×{}). Clique em \"Salvar e aplicar\" para ativar.",
                       marked.point.x, marked.point.y, marked.client_size.width, marked.client_size.height);
}

}  // namespace

// The checks come first because they change nothing, so a refusal there leaves running actions and
// the settings window as they were.
std::expected<void, std::string> Calibration::start(CalibrationKind kind) {
    auto& engine = context_.engine;
    if (engine.calibrating) return std::unexpected("Já existe uma calibração em andamento.");
    const auto focus = context_.tracker.focus_status().focus;
    if (focus.is_missing()) return std::unexpected(no_game_text);
    if (kind == CalibrationKind::GuildDailyConfirm &&
        !engine.config.load()->guild_daily.renew_point_valid()) {
        return std::unexpected(renew_first_text);
    }

    // Actions are stopped before the film appears, so that none goes on sending input while the
    // player is picking a point.
    context_.dispatcher.cancel_all();
    set_calibrating(engine, context_.hooks, true);
    if (auto opened = open_film(kind, focus.window); !opened) {
        // Undoes the flag, since no film will report an outcome that could end the calibration.
        // Otherwise every later start would be refused as already under way.
        set_calibrating(engine, context_.hooks, false);
        context_.shell.restore_settings_window();
        return opened;
    }
    logger.info("película de calibração aberta sobre o jogo", {{"kind", debug_text(kind)}});
    return {};
}

// Destroys the film held here, if there is one, and waits for its thread, so the film's own thread
// must not call this.
void Calibration::close_film() {
    replace_film(nullptr);
}

std::expected<void, std::string> Calibration::open_film(CalibrationKind kind, WindowId game) {
    const auto client = bring_window_to_front(game);
    if (!client) return std::unexpected(no_game_text);
    // Both buttons share one saved window size, which a minimised game reveals only now.
    if (kind == CalibrationKind::GuildDailyConfirm &&
        !context_.engine.config.load()->guild_daily.client_size.matches_client_rect(*client)) {
        return std::unexpected(renew_first_text);
    }

    auto film = CalibrationOverlay::spawn(kind, *client, context_.results);
    if (!film) {
        return std::unexpected(
            fmt::format("Falha ao abrir película de calibração: {}", to_string(film.error())));
    }
    // Reached only once the new film exists, so a failed spawn leaves the previous one in place.
    replace_film(std::move(*film));
    return {};
}

// The old film leaves with the parameter, so its thread is joined outside the lock.
void Calibration::replace_film(std::unique_ptr<CalibrationOverlay> film) {
    const std::scoped_lock lock(mutex_);
    film_.swap(film);
}

// The engine and the hook thread each keep their own copy of this state. Changing it only through
// here keeps the two in step.
void set_calibrating(EngineState& engine, HookThread& hooks, bool calibrating) {
    engine.calibrating = calibrating;
    hooks.set_calibration_active(calibrating);
}

// Changes only the configuration it is given; saving and applying it is left to the caller.
void write_calibration(const FilmCapture& capture, Config& config) {
    std::visit([&](const auto& captured) { write(captured, config); }, capture);
}

std::string calibration_message(const FilmCapture& capture) {
    return std::visit([](const auto& captured) { return describe(captured); }, capture);
}

}  // namespace trevale
