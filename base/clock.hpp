#pragma once

#include <chrono>
#include <cstdint>

namespace trevale {

// The one monotonic clock. It is the performance counter on Windows and virtual in native tests.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<Clock>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept;
};

using Instant = Clock::time_point;
using Duration = Clock::duration;

using namespace std::chrono_literals;

// Settings hold unchecked 64-bit times. A century is as good as for ever, and leaves room to add.
constexpr Duration from_ms(std::uint64_t ms) {
    constexpr std::uint64_t century_ms = 100ULL * 365 * 24 * 3600 * 1000;
    return std::chrono::milliseconds(ms < century_ms ? ms : century_ms);
}

// Whole milliseconds; a negative duration gives 0.
constexpr std::uint64_t to_ms(Duration duration) {
    return duration < 0ns ? 0 : static_cast<std::uint64_t>(duration / 1ms);
}

// The time left, zero once the deadline has passed.
inline Duration time_until(Instant deadline) {
    const Instant now = Clock::now();
    return deadline > now ? deadline - now : 0ns;
}

}  // namespace trevale
