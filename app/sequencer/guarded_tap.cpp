/*
 * Taps one chord for an action thread after waiting for modifiers, and sorts each failure into one
 * that is expected and one that is worth reporting.
 */
#include "app/sequencer/guarded_tap.hpp"

#include "app/sequencer/waiting.hpp"

namespace trevale {

std::expected<Instant, NoTap> guarded_tap(const WorkerContext& context, KeyChord chord, std::uint64_t hold_ms,
                                          const DeliveryGuard& guard, const TapLog& log) {
    // A wait that fails counts as Dropped, since the system has not refused any key.
    if (!wait_for_modifier_release(context, chord.modifiers, guard, log.context)) {
        return std::unexpected(NoTap::Dropped);
    }

    // The guard goes along as a callback, because a check made before the call could be outdated
    // by the time of the press.
    const auto tapped =
        context.key_sender.tap(chord, hold_ms, [&] { return context.target_focus_state(guard); });
    if (tapped) return *tapped;

    // Busy and cancelled input are normal outcomes and only logged for debugging. Any other error
    // is a warning and gives Failed.
    const bool busy = tapped.error().is<Win32Error::InputBusy>();
    if (busy || tapped.error().is<Win32Error::InputCancelled>()) {
        log.logger.debug(log.dropped_message, {{"event", log.dropped_event},
                                               {"key", debug_text(chord)},
                                               {"err", busy ? "InputBusy" : "InputCancelled"}});
        return std::unexpected(NoTap::Dropped);
    }
    log.logger.warn(log.failed_message, {{"key", debug_text(chord)}, {"err", tapped.error()}});
    return std::unexpected(NoTap::Failed);
}

}  // namespace trevale
