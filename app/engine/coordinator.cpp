/*
 * Waits on all the engine's channels in one loop and turns their messages into calls on the store,
 * the dispatcher, the shell and the display. Handlers run one after another on the thread that
 * called `run_coordinator`, so the private members need no lock. Between messages the same loop
 * runs its timers, which refresh the display and report dropped input. A handler that saves a
 * setting passes the result through `announce`, and acts further only on what that returns. The
 * loop ends on a shutdown message, on a quit from the display or when a channel has lost its
 * senders.
 */
#include "app/engine/coordinator.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "app/engine/calibration.hpp"
#include "base/log.hpp"
#include "base/overloaded.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::engine::coordinator"};

// The check for a changed update channel runs at this pace too.
constexpr Duration report_period = 5s;
// So that the refresh is sure to find the status expired.
constexpr Duration status_expiry_margin = 5ms;

// Why a shortcut is not acted on.
struct Discard {
    // The reason becomes a log field; the two messages serve the slot shortcuts and the composite
    // ones.
    std::string_view reason;
    std::string_view action_message;
    std::string_view composite_message;
};

constexpr Discard no_target{"no_input_target", "atalho descartado: sem janela-alvo",
                            "composta descartada: sem janela-alvo"};
constexpr Discard stale_focus{"stale_focus_token", "atalho descartado: geração da janela mudou",
                              "composta descartada: geração da janela mudou"};
constexpr Discard calibrating{"calibrating", "atalho descartado: calibração em andamento",
                              "composta descartada: calibração em andamento"};

// Inherits the context so that `store`, `hud` and the rest can be used like its own members.
class Coordinator : CoordinatorContext {
public:
    explicit Coordinator(CoordinatorContext context) : CoordinatorContext(std::move(context)) {}

    void run() {
        serve(inbox.engine_shutdown, inbox.window_events, inbox.coordinator_wake, inbox.indicator_moves,
              inbox.hook_events, inbox.mode_cycle_requests, inbox.calibration_results, inbox.hud_requests);
    }

private:
    template <class... Messages>
    void serve(const Receiver<Messages>&... receivers) {
        Select select(receivers...);
        while (running_) {
            // The timers run before each wait, and the wait gets the time of the next one.
            const auto ready = select.wait(run_timers());
            // The fold numbers the receivers in argument order. With `ready` 2 the comparisons
            // with 0 and 1 fail and the third receiver is served; an index past the last serves
            // none, and the loop returns to the timers.
            std::size_t position = 0;
            ((ready == position++ ? receive(receivers) : void()), ...);
        }
    }

    template <class Message>
    void receive(const Receiver<Message>& receiver) {
        // Takes a single message for each wait, so that a busy channel cannot keep the timers from
        // running.
        if (const auto message = receiver.try_recv()) {
            handle(*message);
        } else {
            running_ = false;  // it was ready, so its senders are gone
        }
    }

    // Unpacks a variant and calls the overload for what it holds. `FilmOutcome` has an overload of
    // its own, which is preferred because it is no template.
    template <class... Alternatives>
    void handle(const std::variant<Alternatives...>& message) {
        std::visit([this](const auto& alternative) { this->handle(alternative); }, message);
    }

    Instant run_timers();
    void report_dropped_input();
    void refresh_hud();

    // The loop tests the flag only after the handler returns, and messages still queued are then
    // left unhandled.
    void handle(ShutdownRequest /*request*/) { running_ = false; }
    void handle(const TargetSnapshot& target);
    void handle(Wake wake);
    void handle(IndicatorMove move);
    void handle(ModeCycleRequest /*request*/) { cycle_active_mode(); }

    void handle(HookAction action);
    void handle(HookComposite composite);
    void handle(const HookCaptured& captured) { shell.hotkey_captured(to_string(captured.hotkey)); }
    void handle(HookCaptureCancelled /*event*/) { shell.hotkey_capture_cancelled(); }
    std::expected<FocusToken, Discard> admit_shortcut(std::uint64_t focus_word) const;
    void cycle_active_mode();

    void handle(const FilmOutcome& outcome);
    CalibrationResult apply_calibration_result(const FilmCapture& capture);

    void handle(hud_request::ToggleController request);
    void handle(hud_request::ToggleExpanded request);
    void handle(hud_request::OpenSettings /*request*/) {
        logger.debug("Configurações pedidas pelo HUD");
        shell.open_settings_window();
    }
    void handle(hud_request::Quit request);
    void handle(hud_request::Moved moved);

    // Tells the page of a change that was saved, and the log of one that failed.
    bool announce(const OptionalSaveResult& saved, std::string_view failure) const;

    bool running_ = true;
    Instant next_report_ = Clock::now() + report_period;
    // A refresh that finds no transient status leaves this as it was, which costs one more refresh
    // at the old time.
    std::optional<Instant> status_expiry_;
    // Empty until the first report, so the first comparison always differs and refreshes the
    // display once.
    std::optional<UpdateChannel> last_channel_;
};

// Gives the time of the next timer.
Instant Coordinator::run_timers() {
    const auto now = Clock::now();
    if (status_expiry_ && now >= *status_expiry_) {
        // Cleared before the refresh, because `refresh_hud` sets it anew while a transient status
        // still stands.
        status_expiry_.reset();
        refresh_hud();
    }
    if (now >= next_report_) {
        // Counted from now and not from the missed time, so that a long handler is followed by one
        // report and not by several in a row.
        next_report_ = now + report_period;
        report_dropped_input();
        const auto channel = engine.config.load()->updates.channel;
        if (std::exchange(last_channel_, channel) != channel) refresh_hud();
    }
    // Without a status to expire both arguments are the report time. With a report due in 3 s and
    // an expiry in 1 s, the wait lasts 1 s.
    return std::min(next_report_, status_expiry_.value_or(next_report_));
}

void Coordinator::report_dropped_input() {
    const auto hook = hooks.take_dropped_events();
    const auto dropped = dispatcher.take_dropped();
    // Stays silent when nothing was dropped, or the log would gain a line every period.
    if (hook + dropped.sequencer + dropped.instant == 0) return;
    logger.warn("comandos descartados por fila de entrada cheia", {{"event", "INPUT_QUEUE_FULL"},
                                                                   {"hook", hook},
                                                                   {"sequencer", dropped.sequencer},
                                                                   {"instant", dropped.instant}});
}

// Whatever transient status this puts on the display, a later refresh must take off.
void Coordinator::refresh_hud() {
    if (const auto transient = status.sequencer.transient_status()) {
        // With 800 ms remaining, the next refresh is set 805 ms ahead.
        status_expiry_ = Clock::now() + transient->remaining + status_expiry_margin;
    }
    hud->update(build_hud_state(*engine.config.load(), status.tracker.focus_status(), status));
}

void Coordinator::handle(const TargetSnapshot& target) {
    // Only a missing target cancels what is under way; any other change of focus just refreshes
    // the display here.
    if (target.focus.is_missing()) dispatcher.cancel_all();
    // The tracker drops snapshots that find the channel full, so this one may be the last and yet outdated.
    refresh_hud();
}

void Coordinator::handle(Wake /*wake*/) {
    // Empties the channel so that a burst of wake-ups costs one refresh. The refresh must come
    // last: a wake-up taken after it would be lost together with the change it announces.
    while (inbox.coordinator_wake.try_recv()) {
    }
    refresh_hud();
}

// The indicator belongs to the sequencer's thread, which alone may reach it.
void Coordinator::handle(IndicatorMove move) {
    if (!announce(store.set_indicator_position(move.offset_x, move.offset_y),
                  "falha ao salvar posição do Indicador após arraste")) {
        dispatcher.send_sequencer(sequencer_command::UndoIndicatorDrag{});
    }
}

// The event may have waited in the channel while the focus moved on. Comparing the focus word it
// carries with the present one keeps an old key press from acting on a later window. The token
// that passed these checks is handed back, so that the caller dispatches with that very one and
// does not read it again.
std::expected<FocusToken, Discard> Coordinator::admit_shortcut(std::uint64_t focus_word) const {
    const auto token = status.tracker.focus_token();
    if (!token) return std::unexpected(no_target);
    if (token->focus_word() != focus_word) return std::unexpected(stale_focus);
    if (engine.calibrating) return std::unexpected(calibrating);
    return *token;
}

void Coordinator::handle(HookAction action) {
    const auto token = admit_shortcut(action.focus_word);
    if (!token) {
        logger.debug(token.error().action_message,
                     {{"event", "HOTKEY_DISCARD"}, {"slot", action.slot}, {"reason", token.error().reason}});
    } else if (action.slot == HotkeySlot::CycleMode) {
        logger.info("disparo: trocar modo", {{"event", "HOTKEY_TRIGGER"}, {"slot", action.slot}});
        // Changing the mode is a matter for the store and not for the dispatcher, so this slot
        // goes the same way as a `ModeCycleRequest`.
        cycle_active_mode();
    } else {
        logger.info("disparo de atalho válido", {{"event", "HOTKEY_TRIGGER"}, {"slot", action.slot}});
        dispatcher.dispatch_hotkey(action.slot, *token);
    }
}

void Coordinator::handle(HookComposite composite) {
    const auto token = admit_shortcut(composite.focus_word);
    if (!token) {
        logger.debug(
            token.error().composite_message,
            {{"event", "HOTKEY_DISCARD"}, {"composite_id", composite.id}, {"reason", token.error().reason}});
        return;
    }
    logger.info("disparo de composta válida", {{"event", "HOTKEY_TRIGGER"}, {"composite_id", composite.id}});
    dispatcher.trigger_composite(composite.id, *token);
}

void Coordinator::cycle_active_mode() {
    const auto saved = store.cycle_mode(engine.controller_enabled);
    if (!announce(saved, "falha ao salvar troca de modo")) return;
    // The save has succeeded here, but it holds no snapshot when there was no other mode to change
    // to. The page has already been told by `announce`.
    if (const auto& snapshot = *saved) {
        logger.info("modo alternado para o próximo modo configurado",
                    {{"mode", snapshot->config.general.active_mode}});
    } else {
        logger.debug("nenhum outro modo configurado para alternar");
    }
}

void Coordinator::handle(const FilmOutcome& outcome) {
    // Done first and for either outcome, so that neither a cancelled film nor a failed save leaves
    // the calibration mode on.
    set_calibrating(engine, hooks, false);
    const auto result = std::visit(Overloaded{
                                       [](const film_outcome::Cancelled& cancelled) {
                                           return CalibrationResult{false, cancelled.message};
                                       },
                                       [this](const film_outcome::Captured& captured) {
                                           return apply_calibration_result(captured.capture);
                                       },
                                   },
                                   outcome);
    logger.info("calibração encerrada", {{"ok", result.ok}, {"result", result.message}});
    shell.calibration_finished(result);
    shell.restore_settings_window();
    refresh_hud();
}

CalibrationResult Coordinator::apply_calibration_result(const FilmCapture& capture) {
    // A composite's point is not saved here. It travels in the result to the shell, while the
    // other captures go to the store at once.
    if (const CapturedPoint* point = std::get_if<film_capture::CompositePoint>(&capture)) {
        return {true, calibration_message(capture), *point};
    }
    const auto saved = store.save_calibration(capture);
    if (!announce(saved, "falha ao salvar calibração")) {
        // `announce` gives false only for a failed save, so there is an error to read.
        return {false, fmt::format("Erro ao salvar calibração: {}", saved.error())};
    }
    return {true, calibration_message(capture)};
}

void Coordinator::handle(hud_request::ToggleController /*request*/) {
    toggle_controller(engine, shell, dispatcher);
}

void Coordinator::handle(hud_request::ToggleExpanded /*request*/) {
    announce(store.toggle_hud_expanded(), "falha ao salvar a preferência do painel expandido");
}

void Coordinator::handle(hud_request::Quit /*request*/) {
    shell.request_quit("HUD");
    // Ends the loop without waiting for the engine's shutdown message, which also closes the
    // display.
    running_ = false;
}

void Coordinator::handle(hud_request::Moved moved) {
    const auto saved = store.set_panel_position(moved.x, moved.y);
    if (!announce(saved, "falha ao salvar posição do HUD após arraste")) {
        refresh_hud();
        hud->undo_drag();  // an equal state would not move the panel
    }
}

// There are three cases: an error is logged and gives false, a snapshot goes to the shell and
// gives true, and a success without a snapshot gives true and tells nobody.
bool Coordinator::announce(const OptionalSaveResult& saved, std::string_view failure) const {
    if (!saved) {
        logger.warn(failure, {{"err", saved.error()}});
        return false;
    }
    if (const auto& snapshot = *saved) shell.config_updated(*snapshot);
    return true;
}

}  // namespace

void run_coordinator(CoordinatorContext context) {
    // The temporary dies at the end of this statement, so the inbox and the display are closed
    // before the line below is logged.
    Coordinator(std::move(context)).run();
    logger.debug("thread coordenadora encerrada");
}

// Stores the new state before telling anyone, so that whoever is woken reads the new value. When
// the coordinator itself calls this, the wake-up waits in its own inbox until the handler has
// returned.
bool toggle_controller(EngineState& engine, const ShellCallbacks& shell, ActionDispatcher& dispatcher) {
    const bool enabled = !engine.controller_enabled;
    engine.controller_enabled = enabled;
    shell.controller_switched(enabled);
    dispatcher.send_sequencer(sequencer_command::ConfigChanged{});
    engine.wake_coordinator();
    return enabled;
}

}  // namespace trevale
