#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string_view>

#include "app/sequencer/worker_context.hpp"

namespace trevale {

enum class NoCommand : std::uint8_t { Timeout, Disconnected };

// The next message of an action thread's queue. Without a timeout it waits for as long as it takes.
template <class Message>
std::expected<Message, NoCommand> wait_command(const Receiver<Message>& commands, const WakeWaiter& waiter,
                                               std::optional<Duration> timeout) {
    const auto start = Clock::now();
    for (;;) {
        // A wake-up may have been used up by another wait, so the queue is always asked first.
        auto message = commands.try_recv();
        if (message) return std::move(*message);
        if (message.error() == RecvError::Disconnected) return std::unexpected(NoCommand::Disconnected);

        std::optional<Duration> remaining;
        if (timeout) remaining = *timeout - (Clock::now() - start);
        if (remaining && *remaining <= Duration::zero()) return std::unexpected(NoCommand::Timeout);
        waiter.wait_timeout(remaining);
    }
}

// True at the deadline; false as soon as the request is cancelled or the program quits.
bool wait_cancellable(const WorkerContext& context, Instant deadline, const DeliveryGuard& guard);

// The same, and the guard's window must still be the game's at the end.
bool wait_guarded(const WorkerContext& context, std::uint64_t ms, const DeliveryGuard& guard);

// Gives the player a moment to let go of a modifier that is not among `wanted`, since the game would take
// it as part of the key. False when the target was lost meanwhile. `what` names the caller in the log.
bool wait_for_modifier_release(const WorkerContext& context, Modifiers wanted, const DeliveryGuard& guard,
                               std::string_view what);

}  // namespace trevale
