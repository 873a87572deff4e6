#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/clock.hpp"

namespace trevale {

enum class TickPace : std::uint8_t { Active, Idle };

constexpr Duration tick_period(TickPace pace) {
    return pace == TickPace::Active ? 4ms : 50ms;
}

// Keeps the ticks on a grid, so that a late one does not shift the rest, and warns of a stall.
class TickSchedule {
public:
    // When the tick after the one that began at `start` is due.
    Instant next_deadline(Instant start, Duration period, Instant now);

private:
    void report_stall(Instant start, Duration period);

    std::optional<Instant> deadline_;
    std::optional<Instant> previous_start_;
    std::optional<Instant> last_report_;
};

// Logs every 30 s how evenly the loop has ticked.
class TickHealth {
public:
    explicit TickHealth(Instant now) : period_start_(now) {}

    void record(Instant start, TickPace pace);

private:
    class Histogram {
    public:
        void add(Duration interval);
        void report(std::string_view mode) const;

    private:
        double percentile_ms(std::uint64_t percent) const;

        std::array<std::uint32_t, 600> buckets_{};
        std::uint64_t count_ = 0;
        std::uint64_t sum_us_ = 0;
    };

    Histogram active_;
    Histogram idle_;
    std::optional<Instant> previous_start_;
    TickPace previous_pace_ = TickPace::Idle;
    Instant period_start_;
};

}  // namespace trevale
