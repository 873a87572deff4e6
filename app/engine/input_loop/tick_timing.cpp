/*
 * Works out when the next tick is due and measures how evenly ticks have come. `TickSchedule` adds
 * periods to the last deadline rather than to the actual start and warns of long gaps;
 * `TickHealth` sorts the intervals by pace into histograms and logs them from time to time.
 * Neither of them sleeps, which is left to the caller.
 */
#include "app/engine/input_loop/tick_timing.hpp"

#include <algorithm>
#include <utility>

#include "base/log.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::engine::input_health"};

constexpr Duration stall_margin = 200ms;
constexpr Duration stall_report_gap = 1s;
constexpr Duration health_period = 30s;
constexpr std::uint64_t bucket_us = 100;

}  // namespace

Instant TickSchedule::next_deadline(Instant start, Duration period, Instant now) {
    report_stall(start, period);
    // After a deadline of 100 ms with a 4 ms period the next is 104, however late the tick began.
    // At 107 it stays 104 and the next tick runs at once; at 109 it is past 108, and the grid
    // starts again from 109.
    Instant deadline = deadline_.value_or(start) + period;
    // Catching up on more than one tick would make a burst.
    if (now > deadline + period) deadline = now;
    deadline_ = deadline;
    return deadline;
}

void TickSchedule::report_stall(Instant start, Duration period) {
    // The first call has no earlier start, so its gap is 0 and cannot be a stall.
    const Duration gap = start - std::exchange(previous_start_, start).value_or(start);
    // At the 4 ms pace a gap must exceed 204 ms, and a further warning within a second of the last
    // is dropped.
    if (gap <= period + stall_margin || (last_report_ && start - *last_report_ < stall_report_gap)) return;
    last_report_ = start;
    logger.warn("loop de input atrasou",
                {{"event", "LOOP_STALL"}, {"gap_ms", to_ms(gap)}, {"expected_ms", to_ms(period)}});
}

void TickHealth::record(Instant start, TickPace pace) {
    // An interval is as long as the tick before it asked for.
    if (previous_start_) (previous_pace_ == TickPace::Active ? active_ : idle_).add(start - *previous_start_);
    previous_start_ = start;
    previous_pace_ = pace;

    if (start - period_start_ < health_period) return;
    period_start_ = start;
    // The exchange leaves an empty histogram behind, so the next report covers only its own
    // period.
    std::exchange(active_, {}).report("ativo");
    std::exchange(idle_, {}).report("ocioso");
}

void TickHealth::Histogram::add(Duration interval) {
    const auto us = static_cast<std::uint64_t>(interval / 1us);
    // An interval of 4050 µs goes into bucket 40. The last of the 600 buckets takes everything
    // from 59.9 ms up.
    ++buckets_[std::min<std::size_t>(us / bucket_us, buckets_.size() - 1)];
    ++count_;
    sum_us_ += us;
}

void TickHealth::Histogram::report(std::string_view mode) const {
    // A pace that was not used gets no line, and the mean below never divides by zero.
    if (count_ == 0) return;
    const std::uint64_t mean_us = sum_us_ / count_;
    logger.info("intervalos entre ticks de input", {{"event", "INPUT_TIMING"},
                                                    {"mode", mode},
                                                    {"count", count_},
                                                    {"mean_us", mean_us},
                                                    {"hz", 1'000'000 / std::max<std::uint64_t>(mean_us, 1)},
                                                    {"p50_ms", percentile_ms(50)},
                                                    {"p95_ms", percentile_ms(95)},
                                                    {"p99_ms", percentile_ms(99)}});
}

// The upper edge of the bucket in which the percentile falls.
double TickHealth::Histogram::percentile_ms(std::uint64_t percent) const {
    // The rank is rounded up: the 99th percentile of 250 intervals is the 248th. If that one lies
    // in bucket 40, `passed` ends at 41 and the result is 4.1 ms.
    const std::uint64_t rank = (percent * count_ + 99) / 100;
    std::size_t passed = 0;
    for (std::uint64_t seen = 0; seen < rank; ++passed) seen += buckets_[passed];
    return static_cast<double>(passed * bucket_us) / 1000;
}

}  // namespace trevale
