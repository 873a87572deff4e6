/*
 * Tests the planner from whole laps down to its helpers, and then the engine built on it with
 * extreme input. Planning looks for the times out of the Ball that let each cooldown finish within
 * the lap, where the lap is itself the sum of those times and the overhead. Most expected values
 * rest on blocks of 2000 ms in the Ball that credit 1000 ms each. The last test checks that no
 * profile can break planning or the engine, even when only the fallback engine can be built.
 */
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "tempo/engine/rotation_engine.hpp"
#include "tempo/fast_switch.hpp"
#include "tempo/planner/lap_plan.hpp"
#include "tests/tempo/teams.hpp"

namespace trevale::tempo {
namespace {

using Times = std::vector<double>;

// To a hundredth of a millisecond.
Times times(std::span<const double> exact) {
    Times result;
    // The solver leaves tiny rounding errors, which would make an exact comparison of vectors
    // fail.
    for (const double ms : exact) result.push_back(std::round(ms * 100) / 100);
    return result;
}

TEST(Planner, Plans222Teams) {
    const PairSpec222 alike{50'000, 48'000};
    const struct {
        RotationSpec222 spec;
        double lap_ms;
        Times tanks, secondaries;
    } cases[] = {
        {test::default_222(), 84'400, {19'650, 15'650, 11'650}, {15'650, 11'650, 10'150}},
        {{{alike, alike, alike}}, 87'900, {16'650, 16'650, 16'650}, {12'650, 12'650, 12'650}},
        {{{{{35'000, 50'000, 15'000, 0}, {43'000, 40'000, 0, 12'000}, {45'000, 35'000, 5000, 0}}}},
         81'020,
         {18'235, 9650, 13'650},
         {23'650, 12'000, 3835}},
        {{}, 21'210, {3235, 3235, 3235}, {3835, 3835, 3835}},
    };
    for (const auto& [spec, lap_ms, tanks, secondaries] : cases) {
        const LapPlan222 plan = plan_rotation_222(spec, {}).value();
        EXPECT_EQ(plan.lap_ms, lap_ms);
        EXPECT_EQ(times(plan.tank_out_ms), tanks);
        EXPECT_EQ(times(plan.secondary_out_ms), secondaries);
        // A lure is what remains of the tank's window after its fixed 3235 ms.
        EXPECT_EQ(times(plan.lures_ms), Times({tanks[0] - 3235, tanks[1] - 3235, tanks[2] - 3235}));
        EXPECT_NEAR(sum_of(plan.windows_ms), lap_ms, 0.01);
    }
}

TEST(Planner, Plans15Teams) {
    RotationSpec15 spec = test::default_15();
    LapPlan15 plan = plan_rotation_15(spec, {}).value();
    EXPECT_EQ(plan.lap_ms, 85'400);
    EXPECT_EQ(times(plan.out_ms), Times({18'650, 12'616.67, 14'650, 14'650, 12'616.67, 12'216.67}));

    // These changes build on the same spec. The guest in trio 0 has a middle position and so falls
    // into part 1, where its 2050 ms come off the first lure. The finisher guest of trio 1 falls
    // into part 2 and leaves that trio's lure alone.
    spec.trios[0].guest_skill = {"F1", 1, 30'000, true, Position::Middle};
    spec.trios[0].part2_auto_combo = true;
    spec.trios[0].min_lure1_ms = 14'000;
    spec.trios[1].guest_skill = {"F2", 0, 30'000, true, Position::Finisher};
    spec.trios[1].sleep_after_part1_ms = 1000;
    spec.trios[1].min_lure2_ms = 9000;
    plan = plan_rotation_15(spec, {}).value();
    EXPECT_EQ(plan.lap_ms, 86'400);
    EXPECT_EQ(times(plan.out_ms), Times({19'650, 11'433.33, 13'650, 13'650, 16'983.33, 11'033.33}));
    EXPECT_EQ(times(plan.lures_ms), Times({19'650 - 3235 - 2050, 13'650 - 3235}));
}

TEST(Planner, PlansWithoutBlocks) {
    const PhysicalParams continuous{.discrete_planning = false};
    const LapPlan222 plan = plan_rotation_222(test::default_222(), continuous).value();
    EXPECT_NEAR(plan.lap_ms, 82'885.717, 0.001);
    // At half speed in the Ball, out + (lap - out) / 2 must reach 51'350, so out = 2 * 51'350 -
    // lap.
    EXPECT_NEAR(plan.lures_ms[0], 2 * 51'350 - plan.lap_ms - 3000, 0.001);
    EXPECT_FALSE(plan.discrete);

    const Window windows[] = {{50'000, 0}, {10'000, 5000}};
    // The lap is 35'000 + 30'000 + 5000 = 70'000. The first window needs 2 * 50'000 - 70'000 =
    // 30'000; the second would need less than nothing and gets its minimum.
    EXPECT_EQ(times(solve_lap_outs(windows, 35'000, continuous).value()), Times({30'000, 5000}));
    EXPECT_EQ(required_out_of_ball_ms(windows[0], 70'000, continuous), 30'000);
}

TEST(Planner, SaysWhyATeamCannotBePlanned) {
    const auto why = [](const RotationSpec& spec, const PhysicalParams& params = {}) {
        return to_string(RotationEngine::create(spec, params, 0).error());
    };
    EXPECT_EQ(why(test::default_222(), {.in_ball_block_ms = 0}),
              "parâmetros físicos inválidos: in_ball_block_ms deve ser maior que zero");
    // The empty spec is invalid too, but the parameters are checked first and their error is the
    // one reported.
    EXPECT_EQ(why(RotationSpec15{}, {.rate_in_ball = 0}),
              "parâmetros físicos inválidos: crédito do bloco na Ball deve ser positivo");
    EXPECT_EQ(why(test::default_15(), {.rate_in_ball = 1}),
              "parâmetros físicos inválidos: rate_out_of_ball deve ser maior que rate_in_ball");
    EXPECT_EQ(why(RotationSpec222{{{{.tank_cd_ms = 1'000'000}}}}),
              "volta inviável no planejador: não foi possível distribuir as janelas de cooldown");
    EXPECT_EQ(why(RotationSpec15{}),
              "especificação de rotação inválida: skills da parte 1 do time 1 não definidas");

    RotationSpec15 spec = test::default_15();
    // A skill with a blank key is rejected rather than skipped. The message counts teams and
    // skills from one.
    spec.trios[1].part2_skills.push_back({" ", 1000});
    EXPECT_EQ(why(spec), "especificação de rotação inválida: skill 3 da parte 2 do time 2 inválida");
}

TEST(Planner, RequiredTimeOutPrefersWholeBlocks) {
    // With five blocks, 5300 out and 10'750 in the Ball make 16'050. A lap of 16'000 is 50 ms too
    // short for that, so it falls back to four blocks and 6300 out.
    EXPECT_EQ(required_out_of_ball_ms({10'000, 0}, 16'000, {}), 6300);
    EXPECT_EQ(required_out_of_ball_ms({10'000, 0}, 16'050, {}), 5300);
    EXPECT_EQ(required_out_of_ball_ms({10'000, 7000}, 16'050, {}), 7000);
    // Even a slot without a cooldown needs 750 ms in the Ball; 7749 - 7000 leaves one less.
    EXPECT_EQ(required_out_of_ball_ms({0, 7000}, 7749, {}), std::nullopt);
    // Staying out for the whole cooldown would take 10'300 + 750 = 11'050, which is longer than
    // the lap.
    EXPECT_EQ(required_out_of_ball_ms({10'000, 0}, 11'000, {}), std::nullopt);
}

TEST(Planner, SpreadsSpareTimeWithinTheBounds) {
    const BlockOption choice[] = {{1000, 1100}, {2000, 5000}, {3000, 5000}};
    // The lower bounds take 6000 of the 7100. The first slot reaches its upper bound after 100,
    // and the other two share the remaining 1000 equally. Totals outside the bounds, as in the
    // next two lines, are cut to the nearest bound.
    EXPECT_EQ(times(spread_outs(choice, 7100)), Times({1100, 2500, 3500}));
    EXPECT_EQ(times(spread_outs(choice, 100)), Times({1000, 2000, 3000}));
    EXPECT_EQ(times(spread_outs(choice, 20'000)), Times({1100, 5000, 5000}));
}

TEST(FastSwitch, ShortensTheStaysAsFarAsTheBoundAllows) {
    const Window secondaries[] = {{49'350, 3835}, {47'350, 3835}, {45'350, 3835}};
    const struct {
        double overhead_ms, bound_ms;
        Times outs;
    } cases[] = {
        {46'950, 0, {15'651, 11'651, 10'149}},
        {46'950, 4000, {15'650, 11'650, 7650}},
        {30'000, 1000, {20'650.33, 16'650.33, 12'650.33}},  // every shorter plan waits too long
        {30'000, 4000, {19'650, 15'650, 11'650}},
        {0, 4000, {27'650, 23'650, 19'650}},
        {90'000, 4000, {3835, 3835, 3835}},
    };
    for (const auto& [overhead_ms, bound_ms, outs] : cases) {
        EXPECT_EQ(times(plan_fast_switch(secondaries, overhead_ms, bound_ms, {}).value()), outs)
            << overhead_ms << " " << bound_ms;
    }
    EXPECT_EQ(plan_fast_switch(secondaries, -1, 4000, {}), std::nullopt);
    EXPECT_EQ(plan_fast_switch({}, 0, 4000, {}), std::nullopt);
}

// Goes through every phase without waiting, asking for all that the engine computes.
void hurry_through_laps(RotationEngine& engine) {
    // One step per second, whether or not the action is due. Casts are also recorded for roles of
    // the other kind of rotation, which the engine has to tolerate.
    for (Millis now = 1000; now < 40'000; now += 1000) {
        ASSERT_TRUE(std::isfinite(engine.phase_remaining_ms(now)));
        engine.blocker(now);
        const std::size_t team = engine.team();
        const bool pairs = engine.kind() == RotationKind::Rotation222;
        if (engine.phase() == EnginePhase::TeamSwitch) {
            pairs ? engine.begin_team_222(team, engine.next_team(), now)
                  : engine.begin_team_15(team, engine.next_team(), now);
        } else if (engine.phase() == EnginePhase::Part2) {
            engine.complete_part2(now);
            engine.record_cast_15(team, Role15::MiddlePart2, now);
        } else {
            pairs ? engine.complete_combo_222(now) : engine.complete_part1(now);
            engine.record_cast_222(team, Role222::Secondary, now);
            engine.record_cast_15(team, Role15::Guest, now);
        }
    }
}

TEST(Planner, SurvivesAnyProfileTimes) {
    constexpr Millis largest = std::numeric_limits<Millis>::max();
    // Zero, very large values, the first integer that a double cannot hold exactly, and the
    // largest Millis, where any addition would wrap around.
    constexpr Millis extremes[] = {
        0, 1, 999'999, 1'000'000'000'001, 333'333'333'333'333, (1ULL << 53) + 1, largest};
    // A fixed seed gives the same profiles in every run, so the bounds on the count below cannot
    // fail by chance.
    std::mt19937 random(1);
    const auto time = [&] { return random() % 5 == 0 ? extremes[random() % std::size(extremes)] : 40'000; };

    int planned = 0;
    for (int round = 0; round < 400; ++round) {
        RotationSpec222 pairs{.pairs = {}, .fast_switch = round % 2 == 0};
        for (PairSpec222& pair : pairs.pairs) pair = {time(), time(), time(), time()};
        RotationSpec15 trios;
        for (std::size_t i = 0; i < trio_count; ++i) {
            trios.trios[i] = {time(),
                              time(),
                              {{"1", time()}, {"2", time()}},
                              {{"3", time()}},
                              GuestSpec15{"1", other_trio(i), time()},
                              time(),
                              time(),
                              time(),
                              time()};
        }
        for (const RotationSpec& spec : {RotationSpec(pairs), RotationSpec(trios)}) {
            const PhysicalParams params{.in_ball_block_ms = round % 3 == 0 ? 2000U : 500U,
                                        .discrete_planning = round % 8 != 0};
            auto engine = RotationEngine::create(spec, params, 0);
            planned += engine.has_value();
            // A spec that cannot be planned must still give an engine that runs through its phases
            // with finite times.
            if (!engine) engine = RotationEngine::fallback(spec, params, 0);
            hurry_through_laps(*engine);
        }
    }
    // Of the 800 specs, more than 100 must be planned and more than 100 refused, so that both
    // paths are really exercised.
    EXPECT_GT(planned, 100);
    EXPECT_LT(planned, 700);
}

}  // namespace
}  // namespace trevale::tempo
