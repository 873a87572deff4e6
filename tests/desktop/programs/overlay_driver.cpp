// Shows the overlays over a rectangle of the screen without an engine, so that a test can put them into
// any state. It reads one command a line and prints what the overlays send back.
//
//   overlay_driver X Y WIDTH HEIGHT
//   hud idle|rotation|notice|overflow    light locked|unlocked|hidden    film KIND|stop    quit
//   undo hud|light    (as when the drop's save fails: nothing here saves one)

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include <fmt/core.h>

#include "base/log.hpp"
#include "base/overloaded.hpp"
#include "base/thread.hpp"
#include "win32/calibration_overlay/calibration_overlay.hpp"
#include "win32/hud/hud_handle.hpp"
#include "win32/indicator/indicator_handle.hpp"

namespace trevale {
namespace {

constexpr FocusState focused{FocusState::Kind::Focused, WindowId{1}};

void say(const std::string& line) {
    std::fputs((line + '\n').c_str(), stdout);
    std::fflush(stdout);
}

std::string describe(const HudRequest& request) {
    return std::visit(Overloaded{
                          [](hud_request::ToggleController) -> std::string { return "toggle controller"; },
                          [](hud_request::ToggleExpanded) -> std::string { return "toggle expanded"; },
                          [](hud_request::OpenSettings) -> std::string { return "open settings"; },
                          [](hud_request::Quit) -> std::string { return "quit"; },
                          [](hud_request::Moved to) { return fmt::format("hud moved {},{}", to.x, to.y); },
                      },
                      request);
}

std::string describe(const IndicatorMove& move) {
    return fmt::format("light moved {},{}", move.offset_x, move.offset_y);
}

std::string describe(const FilmOutcome& outcome) {
    if (const auto* cancelled = std::get_if<film_outcome::Cancelled>(&outcome)) return cancelled->message;
    return std::visit(Overloaded{
                          [](const film_capture::ScreenAndTile& tile) {
                              return fmt::format("tile {} player {},{}", tile.tile_size_px, tile.player_pos.x,
                                                 tile.player_pos.y);
                          },
                          [](const CapturedPoint& marked) {
                              return fmt::format("point {},{}", marked.point.x, marked.point.y);
                          },
                      },
                      std::get<film_outcome::Captured>(outcome).capture);
}

// A channel whose messages are printed.
template <class Message>
class Printer {
public:
    Printer() {
        auto ends = make_channel<Message>(8);
        sender_ = std::move(ends.sender);
        thread_ = Thread::spawn("printer", [receiver = std::move(ends.receiver)] {
                      while (const auto message = receiver.recv()) say(describe(*message));
                  }).value();
    }

    Sender<Message> sender() const { return sender_; }

private:
    Thread thread_;
    Sender<Message> sender_;  // dropped first, which ends the thread
};

HudState hud_sample(const std::string& name, ClientRect client) {
    HudState state{.focus = focused,
                   .title = "Trevale · Combo Simples",
                   .badge = "PRONTO",
                   .expand = hud_expand::Unavailable{"Inicie uma rotação para ver detalhes"},
                   .client_rect = client};
    if (name == "rotation") {
        state.title = "Trevale · Rotação 2-2-2";
        state.status = "Time 2 · Lurando";
        state.badge = "12,4s";
        state.hint = "Próximo: combo do Time 2";
        state.lines = {"Pressione F1 quando a área estiver cheia"};
        state.details = {
            {"Última volta", "1:42"}, {"Ritmo", "Estável (±0,8s)"}, {"Bloqueio", "Recarga do tanque"}};
        state.expand = hud_expand::Toggle{true};
        state.controller_connected = true;
        state.lure_active = true;
        state.tone = HudTone::Waiting;
    } else if (name == "notice") {
        state.badge = "CONFIG";
        state.hint = "Falta configurar";
        state.notice = HudNotice{"Calibração da tela pendente", 2, NoticeSeverity::Warning};
        state.controller_enabled = false;
        state.tone = HudTone::Attention;
    } else if (name == "overflow") {
        const std::string endless = "Uma frase comprida demais, que não cabe em linha nenhuma deste painel";
        state.title = state.status = state.badge = state.hint = endless;
        state.notice = HudNotice{endless, 0, NoticeSeverity::Error};
        state.expand = hud_expand::Hidden{};
        state.nightly = true;
        state.tone = HudTone::Armed;
    }
    return state;
}

IndicatorState light_sample(const std::string& name, ClientRect client) {
    if (name == "hidden") return IndicatorState::hidden();
    return IndicatorState::visible_at(client, 0, 0, 48, 0x33A3FF, name == "locked", focused);
}

void run(ClientRect client) {
    const Printer<HudRequest> requests;
    const Printer<IndicatorMove> moves;
    const Printer<FilmOutcome> outcomes;
    const auto hud = HudHandle::spawn({}, requests.sender()).value();
    const auto light = IndicatorHandle::spawn(IndicatorState::hidden(), moves.sender()).value();
    std::unique_ptr<CalibrationOverlay> film;
    say("ready");

    for (std::string command, argument; std::cin >> command && command != "quit" && std::cin >> argument;) {
        if (command == "hud") hud->update(hud_sample(argument, client));
        if (command == "light") light->update(light_sample(argument, client)).value();
        if (command == "undo" && argument == "hud") hud->undo_drag();
        if (command == "undo" && argument == "light") light->undo_drag().value();
        if (command == "film") {
            film.reset();
            const auto kind = enum_from_name<CalibrationKind>(argument);
            if (kind) film = CalibrationOverlay::spawn(*kind, client, outcomes.sender()).value();
        }
    }
}

}  // namespace
}  // namespace trevale

int wmain(int argc, wchar_t** argv) {
    using namespace trevale;
    if (argc != 5) return 2;
    set_log_output(*LogFilter::parse("warn"), [](LogLevel, const std::string& line) { say(line); });
    run({_wtoi(argv[1]), _wtoi(argv[2]), _wtoi(argv[3]), _wtoi(argv[4])});
    return 0;
}
