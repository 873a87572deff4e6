/*
 * Decides whether a request may still act, and passes errors on to the display. A guard holds only
 * while its generation equals this thread's counter and it matches the tracker's focus token, so
 * raising the counter ends the guards made before.
 */
#include "app/sequencer/worker_context.hpp"

#include "base/log.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::sequencer"};

}  // namespace

bool WorkerContext::holds(const DeliveryGuard& guard) const {
    if (engine.shutting_down || generation != guard.generation) return false;
    const auto token = tracker.focus_token();
    return token && guard.is_for(*token);
}

std::optional<DeliveryMode> WorkerContext::target_focus_state(const DeliveryGuard& guard) const {
    if (!holds(guard)) return std::nullopt;
    return tracker.current_delivery_mode(guard.window, guard.tracker_generation);
}

void WorkerContext::show_error(ActionError error) const {
    // Stored before the wake-up, so that the coordinator finds the status when it looks.
    shared.set_transient_status(error);
    engine.wake_coordinator();
}

void WorkerContext::report_discard(ActionError error) const {
    logger.info(message(error), {{"event", "ACTION_REFUSED"}, {"reason", code(error)}});
    show_error(error);
}

}  // namespace trevale
