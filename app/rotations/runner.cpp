/*
 * Drives the rotation session from the sequencer's loop and from the player's requests. A request
 * goes to the engine, which answers with an action to play now or with a change to the armed
 * request; tick later plays an armed request once it is due. Both paths end in execute_action,
 * which runs the key sequence and interrupts the session when it fails. Long waits inside a
 * sequence keep reading commands, so another request can be armed meanwhile, but they neither play
 * an action nor sync the configuration, because the running sequence holds references into the
 * session.
 */
#include "app/rotations/runner.hpp"

#include <algorithm>
#include <utility>
#include <variant>

#include "app/rotations/diagnostics.hpp"
#include "app/rotations/events.hpp"
#include "app/rotations/sequences.hpp"
#include "app/sequencer/waiting.hpp"
#include "app/session_log.hpp"
#include "base/log.hpp"
#include "base/overloaded.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::rotations::runner"};

constexpr Duration refresh_interval = 25ms;

// The clock counts whole milliseconds, so the last fraction of a wait is taken in steps, not spun through.
constexpr Duration shortest_timeout = 200us;

// A wait up to this long leaves the commands in their queue.
constexpr std::uint64_t longest_deaf_wait_ms = 100;

}  // namespace

// The sync comes first, so that the restart already works with the newest configuration. In a
// rotation mode without a profile there is no session, and only the lap list and the display
// change.
void RotationRunner::start_session(const ResyncRequest& request) {
    const auto config = sync();
    if (config->general.active_mode == MacroMode::SimpleCombo) return;
    display_.clear_laps();
    if (session_) {
        session_->restart(context_.shared.now_ms());
        request_new_session_log();
        // Whether the call succeeded only goes to the log; the session has been restarted either
        // way.
        const bool called_first = call_first_member(context_, *config, request.guard);
        logger.info("nova sessão iniciada (resync)",
                    {{"mode", debug_text(session_->engine.kind())},
                     {"profile", active_profile_name(*config)},
                     {"plan_lap_ms", tempo::rounded(session_->engine.plan_lap_ms())},
                     {"called_first", called_first}});
    }
    update_visuals();
}

void RotationRunner::tick() {
    const auto config = sync();
    // Before the armed action: a changed or lost window interrupts the session, which drops the
    // armed guard, so nothing is fired into another window.
    check_target();
    if (session_ && session_->armed_guard) fire_armed(*config, *session_->armed_guard);
    update_visuals();
}

// Only a phase still running shortens the wait, and a time that is not a number runs nothing. A request armed
// during the action just played may already be due: it goes out on the next pass, which the next command or
// the refresh starts.
Duration armed_receive_timeout(double remaining_ms) {
    using FractionalMs = std::chrono::duration<double, std::milli>;
    const FractionalMs remaining(remaining_ms);
    // Written as a negation because every comparison with NaN is false; a plain test for zero or
    // less would let NaN through to the clamp.
    if (!(remaining > FractionalMs::zero())) return refresh_interval;
    // With 0.05 ms left the result is 200 us, with 7.3 ms about 7.3 ms, and with 400 ms the
    // refresh interval of 25 ms. Rounding up keeps the wait from ending just before the action is
    // due.
    return std::chrono::ceil<Duration>(
        std::clamp<FractionalMs>(remaining, shortest_timeout, refresh_interval));
}

Duration RotationRunner::receive_timeout() const {
    if (!session_ || !session_->engine.armed()) return refresh_interval;
    return armed_receive_timeout(session_->engine.phase_remaining_ms(context_.shared.now_ms()));
}

void RotationRunner::manual_request(const DeliveryGuard& guard) {
    if (!context_.holds(guard)) return;
    const auto config = sync();
    check_target();
    // After an interruption requests are ignored until the session is restarted or built anew.
    if (!session_ || session_->interrupted) return;
    execute_action(*config, request_next_action(guard, false), guard);
    update_visuals();
}

void RotationRunner::reset_rotation() {
    if (session_) session_->disarm();
    update_visuals();
}

// Returns the configuration that the session now agrees with.
std::shared_ptr<const Config> RotationRunner::sync() {
    auto config = context_.engine.config.load();
    // Compares the pointers, not the contents, so an unchanged configuration costs nothing here.
    // Because synced_config_ keeps the old object alive, a new one cannot turn up at the same
    // address and be missed.
    if (config != synced_config_) sync_session(session_, *config, context_.shared.now_ms());
    synced_config_ = config;
    return config;
}

void RotationRunner::check_target() {
    // There is no target until the first action after a start, so the player may change windows
    // freely before that.
    if (!session_ || !session_->target) return;
    const auto token = context_.tracker.focus_token();
    if (!token || !session_->target->is_for(*token)) interrupt("janela-alvo foi trocada ou perdida");
}

void RotationRunner::interrupt(std::string_view reason) {
    // The exchange logs only the first interruption; later calls, such as those of each tick while
    // the window stays lost, just disarm again. The session must exist.
    if (!std::exchange(session_->interrupted, true)) {
        logger.warn("a rotação precisa ser reiniciada",
                    {{"event", "ROTATION_INTERRUPTED"}, {"reason", reason}});
    }
    session_->disarm();
}

void RotationRunner::update_visuals() {
    // Loads the configuration again instead of using the caller's, so a change saved during a long
    // action shows at once, although the session syncs only afterwards.
    display_.update(*context_.engine.config.load(), session_);
}

// The guard is a copy, because a request made during the action replaces the session's.
void RotationRunner::fire_armed(const Config& config, DeliveryGuard guard) {
    if (!context_.holds(guard)) {
        session_->disarm();
        return;
    }
    const std::uint64_t now = context_.shared.now_ms();
    // Gives nothing while the action is not yet due; the guard then stays in place and the next
    // tick asks again.
    const auto event = session_->engine.take_due_action(now, false);
    if (!event) return;
    // Cleared before the action is played, so that a request armed during it can store its own
    // guard without being wiped afterwards.
    session_->armed_guard.reset();
    log_rotation_event("armed", session_->engine, *event, now);
    execute_action(config, *event, guard);
}

tempo::TimingEvent RotationRunner::request_next_action(const DeliveryGuard& guard, bool busy) {
    const std::uint64_t now = context_.shared.now_ms();
    const tempo::TimingEvent event = session_->engine.request_next_action(now, busy);
    // Follows the engine's state and not the kind of event, so the session holds a guard exactly
    // when the engine holds a request: a second press that takes the first back clears it.
    session_->armed_guard = session_->engine.armed() ? std::optional(guard) : std::nullopt;
    log_rotation_event(busy ? "manual_busy" : "manual", session_->engine, event, now);
    return event;
}

void RotationRunner::execute_action(const Config& config, const tempo::TimingEvent& event,
                                    const DeliveryGuard& guard) {
    if (!event.is_action() || !context_.holds(guard)) return;
    // Set before the first key, so that even an action that breaks off halfway ties the session to
    // the window that received its keys.
    session_->target = guard;
    context_.shared.sequence_running = true;
    const bool played = play(config, event, guard);
    context_.shared.sequence_running = false;
    // A resync cancels the action too, but the player has then already asked for the restart.
    if (!played && !context_.shared.resync_pending()) interrupt("sequência cancelada ou envio incompleto");
}

bool RotationRunner::play(const Config& config, const tempo::TimingEvent& event, const DeliveryGuard& guard) {
    const RotationAction action{
        .context = context_,
        .config = config,
        .guard = guard,
        .engine = session_->engine,
        .wait = [&](std::uint64_t ms) { return busy_wait(ms, guard); },
        .report_lap = [&](const tempo::LapSummary& lap) { display_.report_lap(lap); },
    };
    using enum tempo::TimingEvent::Kind;
    switch (event.kind) {
        case Combo222: return play_combo_222(action, event.team);
        case Part1: return play_part1(action, event.team);
        case Part2: return play_part2(action, event.team);
        case TeamSwitch:
            return play_team_switch(action, event.team, event.next_team, session_->last_switch_ms);
        // execute_action lets only actions through to here. The answer is true because false would
        // interrupt the session.
        case Armed:
        case Disarmed: return true;
    }
    std::unreachable();
}

// A wait inside an action, during which the display keeps counting and commands are still heard.
bool RotationRunner::busy_wait(std::uint64_t ms, const DeliveryGuard& guard) {
    if (ms <= longest_deaf_wait_ms) return wait_guarded(context_, ms, guard);

    // Fixed once, so the time spent on commands and on the display does not lengthen the wait.
    const Instant deadline = Clock::now() + from_ms(ms);
    Instant next_refresh = Clock::now() + refresh_interval;
    while (context_.holds(guard)) {
        const Instant now = Clock::now();
        if (now >= deadline) return true;
        // The next refresh counts from now and not from the missed time, so a late pass is not
        // followed by a burst of refreshes.
        if (now >= next_refresh) {
            update_visuals();
            next_refresh = now + refresh_interval;
        }
        // Sleeps until the earlier of the two times. In a wait of 110 ms with refreshes at about
        // 25, 50, 75 and 100 ms, the last sleep is about 10 ms.
        const auto command =
            wait_command(context_.commands, context_.waiter, time_until(std::min(deadline, next_refresh)));
        // Running into the timeout is the normal case. Any other reason for having no command ends
        // the wait as failed.
        const bool goes_on = command ? handle_while_busy(*command) : command.error() == NoCommand::Timeout;
        if (!goes_on) return false;
    }
    return false;
}

// Whether the action goes on.
bool RotationRunner::handle_while_busy(const SequencerCommand& command) {
    const auto arm_or_disarm = [this](const DeliveryGuard& guard) {
        // The event is not used, because an action cannot start inside another one. If the request
        // was armed, tick plays it after the current action.
        if (context_.holds(guard)) request_next_action(guard, true);
        update_visuals();
        return true;
    };
    using namespace sequencer_command;
    // A false answer fails the wait, which ends the sequence, and execute_action then interrupts
    // the session unless a resync is pending. Reset therefore does more here than between actions,
    // where it only drops the armed request.
    return std::visit(Overloaded{
                          [&](const TriggerCombo& trigger) { return arm_or_disarm(trigger.guard); },
                          [&](const NextRotationAction& request) { return arm_or_disarm(request.guard); },
                          [](ConfigChanged) { return true; },  // the tick after the action syncs
                          [this](UndoIndicatorDrag) {
                              undo_indicator_drag();
                              return true;
                          },
                          [this](Reset) {
                              reset_rotation();
                              return false;
                          },
                          [this](Shutdown) {
                              context_.engine.shutting_down = true;
                              return false;
                          },
                      },
                      command);
}

}  // namespace trevale
