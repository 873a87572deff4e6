/*
 * Follows one slot from its cast through stays in the Ball and back out, querying the model at
 * fixed times. Outside, a cooldown runs at full speed; in the Ball it gets 1000 ms for each
 * finished block of 2000 ms, or half speed without blocks. Casting, entering and leaving each add
 * a latency, which explains the odd offsets in the expected values.
 */
#include "tempo/cooldown.hpp"

#include <gtest/gtest.h>

namespace trevale::tempo {
namespace {

// Slot 0 was cast at time 0, with a cooldown of 10 s.
CooldownModel cast_at_zero(const PhysicalParams& params = {}) {
    CooldownModel model(params, 0);
    model.start(0, 10'000, 0);
    return model;
}

TEST(Cooldown, RunsAtFullSpeedAfterTheCastLatency) {
    const CooldownModel model = cast_at_zero();
    EXPECT_EQ(model.remaining_ms(0, 250), 10'000);
    EXPECT_EQ(model.remaining_ms(0, 5250), 5000);
    EXPECT_EQ(model.safe_in_ms(0, 0), 10'250);
    EXPECT_EQ(model.safe_in_ms(0, 10'250), 0);
    // The margin is added to the end: 10'250 + 400 - 10'350 = 300.
    EXPECT_EQ(cast_at_zero({.cooldown_margin_ms = 400}).safe_in_ms(0, 10'350), 300);

    EXPECT_EQ(model.safe_in_ms(1, 0), 0) << "never cast";
    EXPECT_EQ(model.wait_ms(1, 0, 0, 0), 0);
}

TEST(Cooldown, CountsOnlyWholeBlocksInTheBall) {
    CooldownModel model = cast_at_zero();
    model.put_in_ball(0, 5250);
    // Entering takes 250 ms, so the first block runs from 5500 to 7500 and is credited only at its
    // end.
    EXPECT_EQ(model.remaining_ms(0, 7499), 5000);
    EXPECT_EQ(model.remaining_ms(0, 7500), 4000);

    model.put_in_ball(0, 7700);
    EXPECT_EQ(model.snapshot(0, 8000).ball_fraction_ms, 500) << "staying in the Ball loses nothing";
    EXPECT_EQ(model.safe_in_ms(0, 8000), 7500);

    // The second block would have ended at 9500. Leaving takes 1100 ms, and the 4000 still open
    // run on only after that.
    model.call_out(0, 9400);
    EXPECT_EQ(model.safe_in_ms(0, 9400), 1100 + 4000) << "the unfinished block is lost";
    // The slot was out from 10'500, so 500 ms have run at full speed before the latency starts
    // over.
    model.call_out(0, 11'000);
    EXPECT_EQ(model.safe_in_ms(0, 11'000), 1100 + 3500) << "a second call costs the latency again";
}

TEST(Cooldown, RunsAtHalfSpeedInTheBallWithoutBlocks) {
    CooldownModel model = cast_at_zero({.discrete_ball_blocks = false});
    model.put_in_ball(0, 5250);
    EXPECT_EQ(model.remaining_ms(0, 6500), 4500);
    // Of the 1600 ms out, 1100 go to leaving and 500 count. The other 4000 take 8000 at half
    // speed, less the lead of 3000.
    EXPECT_EQ(model.wait_ms(0, 3000, 1600, 6500), 5000);
}

TEST(Cooldown, AnActionWaitsForWhatItsLeadAndTimeOutDoNotCover) {
    CooldownModel model = cast_at_zero();
    model.put_in_ball(0, 5250);  // five blocks to go, the last ending at 15500
    const struct {
        Millis now;
        double lead_ms, out_ms, wait_ms;
    } cases[] = {
        {5250, 0, 0, 10'750},     {8000, 3000, 600, 5000},  // the exit latency takes all of the time out
        {8000, 3000, 2100, 3000},                           // one block fewer
        {8000, 3000, 5100, 0},    {15'600, 0, 600, 400},    // over, but within the reserve
        {15'600, 3000, 600, 0},
    };
    // Each wait is measured against 15'500 plus a reserve of 500. For the second row, 16'000 -
    // 8000 - 3000 = 5000.
    for (const auto& [now, lead_ms, out_ms, wait_ms] : cases) {
        EXPECT_EQ(model.wait_ms(0, lead_ms, out_ms, now), wait_ms) << now << " " << lead_ms << " " << out_ms;
    }
}

TEST(Cooldown, FinishTimeOfAPlannedStay) {
    // Slightly more than 6000 ms are left after the time out, so a seventh block is needed.
    EXPECT_EQ(cooldown_finish_ms(10'000, 4000, {}), 4000 + 7 * 2000 + 750);
    EXPECT_EQ(cooldown_finish_ms(10'000, 4000, {.discrete_planning = false}), 16'000);
    EXPECT_EQ(cooldown_finish_ms(10'000, -1, {}), std::nullopt);
    EXPECT_EQ(cooldown_finish_ms(10'000, 4000, {.in_ball_block_ms = 0}), std::nullopt);
}

}  // namespace
}  // namespace trevale::tempo
