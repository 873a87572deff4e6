/*
 * Checks how measured laps become a steadier rhythm than the plan alone. Laps go in through
 * record_lap, which judges whether they are plausible; the accepted ones give a median reference,
 * and the time not spent in switching windows gives the overhead from which window_ms plans anew.
 * The expected numbers depend on the order of the laps, as each one is judged against those before
 * it.
 */
#include "tempo/adaptive.hpp"

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace trevale::tempo {
namespace {

constexpr RotationKind kind = RotationKind::Rotation222;

TEST(AdaptiveRhythm, QuantilesAreSamplesInTheTotalOrder) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::vector<double> samples;
        double q;
        double expected;  // compared bit for bit
    } cases[] = {
        {{}, 0.5, 0},
        {{3, 1, 2}, 0.5, 2},
        {{4, 1, 3, 2}, 0.5, 2},  // the lower middle value
        {{4, 1, 3, 2}, 0.99, 3},
        {{4, 1, 3, 2}, 1, 4},
        {{4, 1, 3, 2}, -1, 1},
        {{nan, 5, 1}, 0.5, 5},    // NaN comes last
        {{-nan, 5, 1}, 0, -nan},  // and first with its sign
        {{0.0, -0.0}, 0, -0.0},
        {{0.0, -0.0}, 1, 0.0},
    };
    for (const auto& [samples, q, expected] : cases) {
        // Comparing bits tells -0.0 from 0.0 and lets NaN equal itself, which == on doubles would
        // not.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(sample_quantile(samples, q)),
                  std::bit_cast<std::uint64_t>(expected))
            << testing::PrintToString(samples) << " " << q;
    }
}

TEST(AdaptiveRhythm, FollowsTheMedianOfPlausibleLaps) {
    const struct {
        double real_ms;
        bool accepted;
        double reference_ms;
        std::size_t count;
    } laps[] = {
        {31'000, true, 0, 1},       {32'000, true, 0, 2},
        {33'000, true, 32'000, 3},  {40'000, true, 32'000, 4},  // the lower middle of four
        {14'000, false, 32'000, 4},                             // under half of the plan
        {44'000, false, 32'000, 4},                             // over 1.35 times the median
        {40'000, true, 32'500, 6},  // a higher median lets the previous lap count, and is followed halfway
        {30'000, true, 32'000, 6},  // a lower one is followed at once
    };
    // Rejected laps are judged again later. 44'000 fails against 1.35 * 32'000 = 43'200, but
    // passes once the median is 33'000, with a limit of 44'550. The reference then goes halfway
    // from 32'000 to 33'000. The last lap brings the median back to 32'000, so 44'000 drops out
    // and the count stays at 6.
    AdaptiveRhythm rhythm;
    for (const auto& [real_ms, accepted, reference_ms, count] : laps) {
        EXPECT_EQ(rhythm.record_lap(kind, real_ms, 30'000, 0, {}), accepted) << real_ms;
        EXPECT_EQ(rhythm.reference_lap_ms(), reference_ms) << real_ms;
        EXPECT_EQ(rhythm.accepted_count(), count) << real_ms;
    }
}

TEST(AdaptiveRhythm, ForgetsOldLapsAndLapsOfTheOtherKind) {
    const PhysicalParams params{.adaptive_window_laps = 3, .adaptive_up_smoothing_pct = 100};
    AdaptiveRhythm rhythm;
    for (const double real_ms : {1000, 1000, 1000, 90'000, 90'000}) {
        EXPECT_TRUE(rhythm.record_lap(kind, real_ms, 0, 0, params))
            << "without a plan every lap is plausible";
    }
    // The window of three holds 1000, 90'000 and 90'000. With 100 percent smoothing the reference
    // rises to their median in one step.
    EXPECT_EQ(rhythm.reference_lap_ms(), 90'000);

    rhythm.record_lap(RotationKind::Rotation15, 5000, 0, 0, params);
    // The other kind starts from nothing, and one lap is too few for a reference.
    EXPECT_EQ(rhythm.reference_lap_ms(), 0);
    EXPECT_EQ(rhythm.accepted_count(), 1);
}

TEST(AdaptiveRhythm, PlansTheSwitchingWindowsAnewFromTheMeasuredRestOfTheLap) {
    const Window windows[] = {{49'350, 3835}, {47'350, 3835}, {45'350, 3835}};
    const double planned[] = {15'650, 11'650, 10'150};
    AdaptiveRhythm rhythm;
    const auto play_laps = [&](double wait_ms) {
        for (int lap = 0; lap < 3; ++lap) rhythm.record_lap(kind, 100'000, 84'400, wait_ms, {});
    };
    // Before any lap is recorded, the planned value for the index is returned as it is.
    EXPECT_EQ(rhythm.window_ms(kind, 1, windows, planned, {}), 11'650);

    play_laps(0);
    // Without a measured wait the planned windows, 37'450 in all, stand in for the switching time.
    EXPECT_EQ(rhythm.overhead_ms(kind, planned), 100'000 - 37'450) << "no switching time was measured";

    play_laps(40'000);
    // Now the measured 40'000 is taken off the lap instead. With 60'000 of the lap spent
    // elsewhere, the second window can shrink from 11'650 to about 8651.
    EXPECT_EQ(rhythm.overhead_ms(kind, planned), 60'000);
    EXPECT_NEAR(rhythm.window_ms(kind, 1, windows, planned, {}), 8651, 0.01);
    EXPECT_EQ(rhythm.window_ms(kind, 1, windows, planned, {.adaptive = false}), 11'650);
    EXPECT_EQ(rhythm.window_ms(RotationKind::Rotation15, 1, windows, planned, {}), 11'650);
}

}  // namespace
}  // namespace trevale::tempo
