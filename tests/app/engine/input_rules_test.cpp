/*
 * Checks the arithmetic under the input loop with plain values, without an engine or a desktop.
 * The stick and trigger cases carry a former state into each reading, since both use a higher
 * threshold to enter than to leave. The two timing cases pass in their own instants, so deadlines,
 * stall warnings and reports can be worked out exactly.
 */
#include <gtest/gtest.h>

#include "app/engine/input_loop/pad_reading.hpp"
#include "app/engine/input_loop/tick_timing.hpp"
#include "tests/support/portable/log_capture.hpp"

namespace trevale::test {
namespace {

// A push must be longer than the deadzone to enter: (12000, 16000) has length 20000 and does not.
// To leave, it must fall to four fifths, here 16000. A second axis joins above half of the larger
// one (15001 of 30000) and goes at 0.414 of it (12420). The latch helps only its own side, so
// -13500 drops right without entering left. A negative deadzone acts as zero.
TEST(Stick, LeavesADirectionLaterThanItEntersIt) {
    constexpr DirectionMask up = 1;
    constexpr DirectionMask down = 2;
    constexpr DirectionMask left = 4;
    constexpr DirectionMask right = 8;
    struct Case {
        DirectionMask latch;
        std::int16_t x, y, deadzone;
        DirectionMask expected;
    };
    const std::vector<Case> cases{
        {0, 12000, 16000, 20000, 0},
        {0, 20001, 0, 20000, right},
        {right, 16001, 0, 20000, right},
        {right, 16000, 0, 20000, 0},
        {right, 6, 0, 7, 0},
        {0, -32768, -32768, 32767, down | left},
        {0, 0, -32768, 32767, down},
        {0, 30000, 15000, 20000, right},
        {0, 30000, 15001, 20000, up | right},
        {up | right, 12421, 30000, 20000, up | right},
        {up | right, 12420, 30000, 20000, up},
        {up | right, -13500, 30000, 20000, up},
        {0, 0, 0, -5, 0},
        {0, -1, 0, -5, left},
    };
    for (const auto& [latch, x, y, deadzone, expected] : cases) {
        EXPECT_EQ(stick_direction(latch, x, y, deadzone), expected) << x << ", " << y;
    }
}

TEST(Trigger, IsPressedAbove100AndReleasedAt50) {
    PadSnapshot pad;
    const std::vector<std::pair<std::uint8_t, bool>> pull{
        {100, false}, {101, true}, {51, true}, {50, false}, {80, false}};
    for (const auto& [value, down] : pull) {
        // Each reading builds on the one before: 80 stays up at the end because 50 had already
        // released the trigger.
        pad = pad.after({.right_trigger = value}, 20000);
        EXPECT_EQ(pad.is_down(ControllerButton::Rt), down) << int{value};
        EXPECT_FALSE(pad.is_down(ControllerButton::Lt));
    }
}

TEST(TickSchedule, KeepsItsGridUnlessAWholeTickIsLostAndWarnsOnceASecond) {
    const LogCapture log;
    TickSchedule schedule;
    const auto next = [&](Duration start) {
        return schedule.next_deadline(Instant(start), 4ms, Instant(start)).time_since_epoch();
    };
    EXPECT_EQ(next(0ms), 4ms);
    EXPECT_EQ(next(7ms), 8ms);
    // The deadline before was 8 ms, so the next is 12 even though it has passed; a delay this
    // small is caught up. At 220 ms the grid is far behind and starts again from the present.
    EXPECT_EQ(next(16ms), 12ms);
    EXPECT_EQ(next(220ms), 220ms);
    EXPECT_FALSE(log.has("LOOP_STALL"));

    // The gap of 205 ms is reported, whereas 204 ms above was not. The stall at 1424 ms comes 999
    // ms after that warning and is held back; the one at 1700 ms is reported.
    for (const Duration start : {425ms, 1424ms, 1700ms}) next(start);
    const auto stalls = log.lines("LOOP_STALL");
    ASSERT_EQ(stalls.size(), 2U);
    EXPECT_TRUE(stalls[0].contains("gap_ms=205 expected_ms=4")) << stalls[0];
}

TEST(TickHealth, ReportsEachPaceThatWasUsedEvery30Seconds) {
    const LogCapture log;
    Instant now;
    TickHealth health(now);
    const auto tick = [&](int count, Duration interval, TickPace pace) {
        for (; count > 0; --count, now += interval) health.record(now, pace);
    };
    tick(94, 4ms, TickPace::Active);
    tick(4, 5ms, TickPace::Active);
    tick(2, 302ms, TickPace::Active);
    // The active ticks span 376 + 20 + 604 = 1000 ms and these add 29 s, so the last one falls 50
    // ms short of the report.
    tick(580, 50ms, TickPace::Idle);
    EXPECT_FALSE(log.has("INPUT_TIMING"));

    tick(601, 50ms, TickPace::Idle);
    const auto reports = log.lines("INPUT_TIMING");
    // The first report gives one line for each pace. The next 30 s hold 600 idle ticks of 50 ms
    // and no active ones, so only one line follows.
    ASSERT_EQ(reports.size(), 3U);
    EXPECT_TRUE(reports[0].contains("count=100 mean_us=10000 hz=100 p50_ms=4.1 p95_ms=5.1 p99_ms=60"))
        << reports[0];
    EXPECT_TRUE(reports[2].contains("ocioso") && reports[2].contains("count=600 ")) << reports[2];
}

}  // namespace
}  // namespace trevale::test
