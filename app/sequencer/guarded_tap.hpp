#pragma once

#include <cstdint>
#include <expected>
#include <string_view>

#include "app/sequencer/worker_context.hpp"
#include "base/log.hpp"

namespace trevale {

// The words in which an action thread logs a key that was not sent.
struct TapLog {
    Logger logger;
    std::string_view context;  // names the caller of the wait for modifiers
    std::string_view dropped_event;
    std::string_view dropped_message;
    std::string_view failed_message;
};

enum class NoTap : std::uint8_t {
    Dropped,  // the request no longer holds, or other keys stayed in the way
    Failed,   // the system refused the key, which the player should be told
};

// Waits briefly for the player's modifiers, then taps if the guard still holds at the moment of the press.
// The result is the time of that press.
std::expected<Instant, NoTap> guarded_tap(const WorkerContext& context, KeyChord chord, std::uint64_t hold_ms,
                                          const DeliveryGuard& guard, const TapLog& log);

}  // namespace trevale
