#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>

#include "app/rotations/telemetry.hpp"
#include "app/sequencer/delivery_guard.hpp"
#include "base/clock.hpp"
#include "base/snapshot_cell.hpp"
#include "core/action_error.hpp"

namespace trevale {

// A refusal or failure that the heads-up display shows for a few seconds.
struct TransientStatus {
    ActionError code{};
    Duration remaining{};
};

// Asks for a new rotation session. Only a request made in the game has a guard, and may press keys there.
struct ResyncRequest {
    std::optional<DeliveryGuard> guard;
};

// What the two action threads share with each other and with the rest of the engine.
class SequencerShared {
public:
    // The action threads' clock: whole milliseconds since they were started.
    std::uint64_t now_ms() const;

    void set_transient_status(ActionError code);
    // None once it has expired.
    std::optional<TransientStatus> transient_status() const;

    // Replaces any request not yet taken, and cancels the sequencer's work, a simple combo too. Whoever
    // sees that work cancelled also sees the request, and so knows that the rotation was not interrupted.
    void store_resync_request(const std::optional<FocusToken>& token);
    std::optional<ResyncRequest> take_resync_request();
    bool resync_pending() const;

    // Keeps the lure off the mouse for at least that long. Only the instant thread calls it.
    void hold_lure(std::uint64_t ms);
    // Whether the lure must wait, for that hold or for a sequence that is being sent.
    bool lure_is_held_back() const;

    // Raising one cancels everything that its thread has queued or under way.
    std::atomic<std::uint64_t> sequencer_generation = 0;
    std::atomic<std::uint64_t> instant_generation = 0;

    std::atomic<bool> lure_active = false;
    std::atomic<bool> sequence_running = false;  // a combo or a rotation action is being sent
    std::atomic<bool> post_combo_pending = false;
    SnapshotCell<RotationTelemetry> telemetry;

private:
    const Instant time_base_ = Clock::now();
    std::atomic<std::uint64_t> lure_hold_until_ms_ = 0;

    mutable std::mutex mutex_;
    std::optional<ResyncRequest> resync_request_;
    ActionError status_code_{};
    std::uint64_t status_expires_ms_ = 0;
};

}  // namespace trevale
