/*
 * Holds the transient status and the pending resync request behind one mutex, and the lure's hold
 * time in an atomic. Times are kept in `now_ms`, so the zero that both expiries start from means
 * already over.
 */
#include "app/sequencer/shared.hpp"

#include <algorithm>
#include <utility>

#include "base/saturating.hpp"

namespace trevale {
namespace {

constexpr std::uint64_t transient_status_ms = 5000;

}  // namespace

std::uint64_t SequencerShared::now_ms() const {
    return to_ms(Clock::now() - time_base_);
}

void SequencerShared::set_transient_status(ActionError code) {
    const std::scoped_lock lock(mutex_);
    status_code_ = code;
    status_expires_ms_ = now_ms() + transient_status_ms;
}

std::optional<TransientStatus> SequencerShared::transient_status() const {
    const std::scoped_lock lock(mutex_);
    const auto now = now_ms();
    if (now >= status_expires_ms_) return std::nullopt;
    return TransientStatus{status_code_, from_ms(status_expires_ms_ - now)};
}

void SequencerShared::store_resync_request(const std::optional<FocusToken>& token) {
    const std::scoped_lock lock(mutex_);
    // Raised under the lock that guards the request: a thread that notices the cancellation and
    // then asks for the request waits until it is stored. The guard below takes the new number, or
    // it would be cancelled from the start.
    ++sequencer_generation;
    resync_request_ = ResyncRequest{};
    if (token) resync_request_->guard = DeliveryGuard::from(*token, sequencer_generation);
}

std::optional<ResyncRequest> SequencerShared::take_resync_request() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(resync_request_, std::nullopt);
}

bool SequencerShared::resync_pending() const {
    const std::scoped_lock lock(mutex_);
    return resync_request_.has_value();
}

void SequencerShared::hold_lure(std::uint64_t ms) {
    // A shorter hold does not cut a longer one: held until 5000, a call at 4000 with 300 leaves
    // 5000.
    lure_hold_until_ms_ = std::max(lure_hold_until_ms_.load(), saturating_add(now_ms(), ms));
}

bool SequencerShared::lure_is_held_back() const {
    return sequence_running || now_ms() < lure_hold_until_ms_;
}

}  // namespace trevale
