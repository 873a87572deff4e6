/*
 * Makes an action thread wait for a key's moment, or for the player to release a modifier, and
 * gives up once the request is no longer wanted. The timed waits end at their deadline, on a new
 * generation or at shutdown.
 */
#include "app/sequencer/waiting.hpp"

#include "base/log.hpp"
#include "base/parker.hpp"
#include "win32/key_state.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::sequencer::waiting"};

constexpr Duration modifier_wait_limit = 120ms;
constexpr Duration modifier_poll_interval = 5ms;

// A modifier that belongs to the wanted chord does not count: with Ctrl wanted, a held Ctrl+Shift
// is unwanted only because of Shift.
bool unwanted_modifier_held(Modifiers wanted) {
    const auto held = modifier_snapshot();
    return (held.ctrl && !wanted.ctrl) || (held.alt && !wanted.alt) || (held.shift && !wanted.shift);
}

}  // namespace

bool wait_cancellable(const WorkerContext& context, Instant deadline, const DeliveryGuard& guard) {
    // Cancellation is tested before the deadline, so a request cancelled right at its moment still
    // gives false.
    while (!context.engine.shutting_down && context.generation == guard.generation) {
        const auto remaining = time_until(deadline);
        if (remaining == 0ns) return true;
        // The deadline is a key's moment.
        context.waiter.wait_precisely(remaining);
    }
    return false;
}

bool wait_guarded(const WorkerContext& context, std::uint64_t ms, const DeliveryGuard& guard) {
    return wait_cancellable(context, Clock::now() + from_ms(ms), guard) && context.holds(guard);
}

bool wait_for_modifier_release(const WorkerContext& context, Modifiers wanted, const DeliveryGuard& guard,
                               std::string_view what) {
    // With nothing to wait for, the guard is not examined, so true says nothing about the target
    // here.
    if (!unwanted_modifier_held(wanted)) return true;

    const auto deadline = Clock::now() + modifier_wait_limit;
    while (Clock::now() < deadline) {
        if (!context.target_focus_state(guard)) {
            logger.debug("espera por modificador cancelada: alvo perdido",
                         {{"event", "MODIFIER_WAIT_CANCELLED"}, {"context", what}});
            return false;
        }
        if (!unwanted_modifier_held(wanted)) return true;
        sleep_for(modifier_poll_interval);
    }
    // After the limit a held modifier no longer blocks the send, but a lost target still does.
    if (!context.target_focus_state(guard)) return false;
    logger.debug("modificador físico segurado além do prazo: enviando mesmo assim",
                 {{"event", "MODIFIER_WAIT_TIMEOUT"}, {"context", what}});
    return true;
}

}  // namespace trevale
