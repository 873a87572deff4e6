#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

namespace trevale {

// Keeps one press from catching another's modifiers: a chord with modifiers waits for every tap to end,
// and nothing is pressed until it has ended itself.
class InputGate {
public:
    // Owns the lock only when the press may go ahead, and never waits for it. Press while holding it.
    std::unique_lock<std::mutex> try_acquire(bool has_modifiers) {
        std::unique_lock lock{mutex_, std::try_to_lock};
        if (modifier_chords_ != 0 || (has_modifiers && taps_ != 0)) return {};
        return lock;
    }

    // Counts a tap whose key-up is pending. Call it under the lock, and `release` once for each call.
    void count_tap(bool has_modifiers) {
        ++taps_;
        if (has_modifiers) ++modifier_chords_;
    }

    // A give-back too many leaves a counter at 0: one that wrapped would keep the gate shut for good.
    void release(bool has_modifiers) {
        decrement_to_zero(taps_);
        if (has_modifiers) decrement_to_zero(modifier_chords_);
    }

private:
    static void decrement_to_zero(std::atomic<std::uint32_t>& counter) {
        std::uint32_t value = counter.load();
        while (value != 0 && !counter.compare_exchange_weak(value, value - 1)) {
        }
    }

    std::mutex mutex_;
    std::atomic<std::uint32_t> taps_{0};
    std::atomic<std::uint32_t> modifier_chords_{0};
};

}  // namespace trevale
