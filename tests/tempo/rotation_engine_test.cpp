/*
 * Drives the engine as a player would, with explicit times in place of a clock. A request either
 * fires at once, or arms and is handed out later by take_due_action; completing or beginning a
 * phase then moves the engine on. Casts and calls are reported separately and shift the target of
 * the current phase. Targets count from the start of the phase, while the times passed in are
 * absolute, so most expectations add up a call delay and a planned time out.
 */
#include "tempo/engine/rotation_engine.hpp"

#include <gtest/gtest.h>

#include "tests/tempo/teams.hpp"

namespace trevale::tempo {
namespace {

using Kind = TimingEvent::Kind;

RotationEngine engine_for(const RotationSpec& spec, const PhysicalParams& params = {}) {
    return RotationEngine::create(spec, params, 0).value();
}

// The current pair's combo, asked for at `now`.
std::optional<LapSummary> play_combo(RotationEngine& engine, Millis now) {
    const auto lap = engine.complete_combo_222(now);
    // Later steps rely on these offsets: the secondary comes out 3100 ms after the combo, and its
    // cooldown starts with the cast at 3800.
    engine.record_cast_222(engine.team(), Role222::Tank, now + 100);
    engine.note_secondary_called(engine.team(), now + 3100);
    engine.record_cast_222(engine.team(), Role222::Secondary, now + 3800);
    return lap;
}

void switch_pair(RotationEngine& engine, Millis now) {
    engine.begin_team_222(engine.team(), engine.next_team(), now);
}

TEST(RotationEngine, AnEarlyRequestArmsAndFiresWhenDue) {
    RotationEngine engine = engine_for(test::default_222());
    EXPECT_EQ(engine.indicator_color(0), IndicatorColor::Ready);
    EXPECT_EQ(engine.request_next_action(1000, false).kind, Kind::Combo222);
    play_combo(engine, 1000);

    // The combo at 1000, the call 3100 later, and then the first secondary's planned 15'650 ms
    // out.
    constexpr Millis due = 1000 + 3100 + 15'650;
    EXPECT_EQ(engine.indicator_color(due - 9000), IndicatorColor::Waiting) << "a switch has no blue alert";
    // Asking again before the time toggles the request, so a third press is needed to leave it
    // armed.
    for (const Kind answer : {Kind::Armed, Kind::Disarmed, Kind::Armed}) {
        EXPECT_EQ(engine.request_next_action(5000, false).kind, answer);
    }
    EXPECT_EQ(engine.indicator_color(5000), IndicatorColor::Armed);
    EXPECT_FALSE(engine.take_due_action(due - 1, false));
    // The true argument holds the action back without losing it; the next call still fires it.
    EXPECT_FALSE(engine.take_due_action(due, true));
    const TimingEvent fired = engine.take_due_action(due, false).value();
    EXPECT_EQ(fired.kind, Kind::TeamSwitch);
    EXPECT_EQ(fired.next_team, 1);
    // Firing uses up the request, so it cannot run twice.
    EXPECT_FALSE(engine.take_due_action(due, false));

    EXPECT_EQ(engine.request_next_action(due, true).kind, Kind::Armed) << "deferred, although due";
    switch_pair(engine, due);
    EXPECT_FALSE(engine.armed());
    // The second tank's 15'650 ms out less the fixed 3235. The blue alert starts 10 s before this
    // target, at 2415.
    EXPECT_EQ(engine.phase_target_ms(due), 12'415);
    EXPECT_EQ(engine.blocker(due), Blocker::FirstLap);
    EXPECT_EQ(engine.indicator_color(due + 2414), IndicatorColor::Waiting);
    EXPECT_EQ(engine.indicator_color(due + 2415), IndicatorColor::BlueAlert);
}

TEST(RotationEngine, WithoutATimerEverythingIsDueAndLapsHaveNoPlan) {
    RotationEngine engine = RotationEngine::fallback(test::default_222(), {}, 0);
    std::optional<LapSummary> lap;
    for (Millis now = 0; now <= 30'000; now += 10'000) {
        EXPECT_EQ(engine.request_next_action(now, false).kind, Kind::Combo222);
        lap = play_combo(engine, now);
        // A lap closes only when the first pair comes round again, at the fourth combo. Its 30'000
        // ms are shared among three lures.
        EXPECT_EQ(lap.has_value(), now == 30'000);
        EXPECT_EQ(engine.request_next_action(now + 4000, false).kind, Kind::TeamSwitch);
        switch_pair(engine, now + 4000);
    }
    EXPECT_EQ(lap.value().ms_per_lure, 10'000);
    EXPECT_EQ(lap->plan_ms + lap->delta_ms + lap->efficiency_pct, 0);
}

TEST(RotationEngine, AFastSwitchComesSooner) {
    const auto third_switch_target = [](bool fast) {
        RotationSpec222 spec = test::default_222();
        spec.fast_switch = fast;
        RotationEngine engine = engine_for(spec);
        // Goes straight to the third pair, the one whose stay the fast switch shortens. The lower
        // value is the same 7650 that the planner finds with a bound of 4000.
        engine.begin_team_222(0, 2, 1000);
        play_combo(engine, 2000);
        return engine.phase_target_ms(6000);
    };
    EXPECT_NEAR(third_switch_target(false), 3100 + 10'150, 0.01);
    EXPECT_NEAR(third_switch_target(true), 3100 + 7650, 0.01);
}

// Only the first pair's secondary has a cooldown, so that it holds up the start of the next lap.
TEST(RotationEngine, AWaitForTheSecondaryIsSwitchingTimeUnlessThePlayerTookLongerAnyway) {
    const auto lap_without_switching = [](Millis late_ms) {
        RotationEngine engine =
            engine_for(RotationSpec222{{{{.secondary_cd_ms = 20'000}}}}, {.adaptive_min_samples = 1});
        for (const Millis start : {0, 10'000, 20'000}) {
            play_combo(engine, start);
            switch_pair(engine, start + 8100);  // after 5 s out
        }
        EXPECT_EQ(engine.blocker(28'100), Blocker::Secondary);
        // The cooldown starts at 4050 and runs outside until the switch at 8100, which leaves 16
        // blocks. Those run from 8350 to 40'350, and with the reserve of 500 the secondary is
        // ready at 40'850. It is called 3100 after the combo, so the combo is due at 37'750, 9650
        // from now.
        EXPECT_EQ(engine.phase_remaining_ms(28'100), 9650);

        const LapSummary lap = play_combo(engine, 37'750 + late_ms).value();
        EXPECT_EQ(lap.real_ms, 37'750 + late_ms);
        EXPECT_EQ(lap.delta_ms, fractional(lap.real_ms) - engine.plan_lap_ms());
        return engine.adaptive().net_lap_ms();
    };
    // The three stays of 5 s always come off the lap. The wait of 9650 comes off only if the
    // player acted within 1500 ms of its end; one millisecond more and it stays in.
    EXPECT_EQ(lap_without_switching(1500), 39'250 - 15'000 - 9650);
    EXPECT_EQ(lap_without_switching(1501), 39'251 - 15'000);
}

TEST(RotationEngine, ATrioKeepsToThePlanInTheFirstLap) {
    RotationEngine engine = engine_for(test::default_15());
    EXPECT_EQ(engine.request_next_action(1000, false).kind, Kind::Part1);
    engine.complete_part1(1000);
    EXPECT_NEAR(engine.phase_target_ms(1000), 3235 + 12'616.67 - 3100, 0.01) << "the call is still expected";
    engine.note_called_15(0, Position::Middle, 4500);
    // The real call came 3500 ms into the phase and replaces the expected 3235, so the target
    // moves by the difference.
    EXPECT_NEAR(engine.phase_target_ms(5000), 3500 + 12'616.67 - 3100, 0.01);
    EXPECT_EQ(engine.blocker(5000), Blocker::Rhythm);

    EXPECT_EQ(engine.request_next_action(15'000, false).kind, Kind::Part2);
    engine.complete_part2(15'000);
    engine.note_called_15(0, Position::Finisher, 18'200);
    EXPECT_NEAR(engine.phase_target_ms(19'000), 3200 + 14'650, 0.01);

    engine.begin_team_15(0, 1, 33'000);
    // The next trio's first window is 14'650 ms, less the fixed 3235 as for a pair.
    EXPECT_NEAR(engine.phase_remaining_ms(33'000), 14'650 - 3235, 0.01);

    engine.restart(34'000);
    EXPECT_EQ(engine.request_next_action(34'000, false).team, 0);
    // Without the restart, the first trio's part 1 would close a lap and return its summary.
    EXPECT_FALSE(engine.complete_part1(34'000)) << "the lap that was running is forgotten";
}

TEST(RotationEngine, TheAutomaticComboCastsWhatIsReadyByTheTimeItGetsThere) {
    RotationSpec15 spec = test::default_15();
    spec.trios[0].part2_auto_combo = true;
    spec.trios[1].guest_skill = {"F1", 0, 10'000, true, Position::Middle};
    RotationEngine engine = engine_for(spec);
    // Recorded under trio 1, which borrows the skill, although trio 0 owns it and casts it again
    // in its automatic combo.
    engine.record_cast_15(1, Role15::Guest, 0);        // over at 10250
    engine.record_cast_15(0, Role15::MiddlePart1, 0);  // over at 44650

    EXPECT_FALSE(engine.guest_ready(0, 9449));
    // The combo reaches the guest 800 ms after it starts, so it may begin that much before the
    // cooldown ends. The part 1 skills come 1200 ms in and may be 1200 ms short.
    EXPECT_TRUE(engine.guest_ready(0, 9450));
    EXPECT_FALSE(engine.part1_ready(0, 43'449));
    EXPECT_TRUE(engine.part1_ready(0, 43'450));
    EXPECT_FALSE(engine.part1_ready(1, 99'000)) << "played by keys";

    spec.trios[1].guest_skill->in_auto_combo = false;
    // A new engine has no cooldown running, so only the switched-off flag can make the answer
    // false.
    EXPECT_FALSE(engine_for(spec).guest_ready(0, 0));
}

}  // namespace
}  // namespace trevale::tempo
