/*
 * Covers the way from the user's settings to the numbers the planner works with. Config sections
 * and fine tuning become PhysicalParams, a trio profile becomes a TrioSpec15, and the spec then
 * derives the time that each part and each guest skill takes. The tests also fix what happens to
 * unset keys, blank keys and team numbers out of range.
 */
#include <gtest/gtest.h>

#include "tempo/from_config.hpp"
#include "tests/tempo/teams.hpp"

namespace trevale::tempo {
namespace {

TEST(PhysicalParams, DefaultTuningGivesTheDefaultParams) {
    EXPECT_EQ(params_from_fine_tuning({}), PhysicalParams{});
    // Fine tuning and parameters use different names: the key hold sets the gap between skills.
    EXPECT_EQ(params_from_fine_tuning({.key_hold_ms = 500}).skill_gap_ms, 500);
}

TEST(PhysicalParams, CountOnlyTheSupportKeysThatAreSent) {
    RotationsConfig rotations;
    UtilityKeysConfig keys;
    // Captures by reference, so each later call sees the changes made to the config and keys in
    // between.
    const auto times = [&](MacroMode mode) {
        const PhysicalParams params = physical_params(rotations, mode, {}, keys);
        return std::pair<int, int>(params.combo_keys_ms, params.entered_support_ms);
    };
    EXPECT_EQ(times(MacroMode::Rotation222), std::pair(0, 0));

    keys.combo_key = keys.pokestop_key = keys.medicine_key = KeyChord::bare(KeyCode::Q);
    // A key costs time only if it is both bound and switched on. The 400 ms above a single key's
    // 50 vanish from the entry time when either of the switches below is turned off.
    EXPECT_EQ(times(MacroMode::Rotation222), std::pair(100, 450));

    rotations.support_222.combo_pokestop = false;
    rotations.support_15.entered_medicine = false;
    // Each mode reads its own support section, so the change to support_15 leaves this result
    // alone, and the other way round.
    EXPECT_EQ(times(MacroMode::Rotation222), std::pair(50, 50));
    EXPECT_EQ(times(MacroMode::Rotation15), std::pair(100, 50));
}

TEST(PhysicalParams, TheRhythmNeedsTheTimer) {
    const auto switches = [](bool timer, bool rhythm) {
        RotationsConfig rotations;
        rotations.timer_enabled = timer;
        rotations.adaptive_rhythm_enabled = rhythm;
        const PhysicalParams params = physical_params(rotations, MacroMode::Rotation15, {}, {});
        return std::tuple(params.timer, params.cooldown_tracking, params.adaptive);
    };
    // Without the timer the rhythm's own switch is ignored.
    EXPECT_EQ(switches(false, true), std::tuple(false, false, false));
    EXPECT_EQ(switches(true, false), std::tuple(true, true, false));
}

TEST(Profiles, ATrioKeepsItsTimesAndItsSkillsWithoutKeys) {
    Trio15Profile trio;
    // A skill without a key is kept with an empty one, so its cooldown still counts. Likewise a
    // pause of 0 stays 0 and does not turn into an unset value.
    trio.part1_skills = {{KeyChord{{.ctrl = true}, KeyCode::F3}, 8000}, {std::nullopt, 9000}};
    trio.min_lure1_ms = 1;
    trio.min_lure2_ms = 2;
    trio.sleep_after_part1_ms = 0;
    // Teams count from one in the profile and from zero in the spec, so team 2 becomes owner 1.
    trio.guest_skill = {.from_team = 2, .from_position = Position::Finisher, .key = {}, .cd_ms = 7};

    const TrioSpec15 expected{
        .sleep_after_part1_ms = 0,
        .sleep_after_part2_ms = std::nullopt,
        .part1_skills = {{"Ctrl+F3", 8000}, {"", 9000}},
        .part2_skills = {{"3", 42000}, {"4", 46000}},
        .guest_skill = GuestSpec15{.key = "", .owner_trio = 1, .cd_ms = 7, .position = Position::Finisher},
        .opener_cd_ms = 50000,
        .finisher_cd_ms = 48000,
        .min_lure1_ms = 1,
        .min_lure2_ms = 2,
    };
    EXPECT_EQ(trio15_spec_from_profile(trio), expected);

    // Zero must not wrap around when one is subtracted; it maps to the first trio.
    trio.guest_skill->from_team = 0;
    EXPECT_EQ(trio15_spec_from_profile(trio).guest_skill->owner_trio, 0);
}

TEST(Parts, AreTimedFromTheirFirstKey) {
    const PhysicalParams params;
    RotationSpec15 spec = test::default_15();
    // The casts start 400 ms apart, at 0, 400 and 800. The part is ready when the last of 8000,
    // 9400 and 5800 has passed, so the middle skill decides, not the last one cast.
    spec.trios[0].part1_skills = {{"F1", 8000}, {"F2", 9000}, {"F3", 5000}};
    spec.trios[0].part2_skills.clear();
    spec.trios[0].part2_auto_combo = true;

    EXPECT_EQ(spec.part_cooldown_ms(0, Part::One, params).value(), 9400);
    EXPECT_EQ(spec.part_cast_ms(0, Part::One, params).value(), 800);
    EXPECT_EQ(spec.part_cast_ms(0, Part::Two, params).value(), 0);
    EXPECT_EQ(spec.skill_offset_ms(0, Part::One, "f3", params), 800);
    // Key names match in any case, but a trailing space is not trimmed.
    EXPECT_EQ(spec.skill_offset_ms(0, Part::One, "F3 ", params), std::nullopt);
    EXPECT_EQ(spec.part_cast_ms(2, Part::One, params).error(), "time 2 inexistente");
    EXPECT_EQ(spec.part_skills(2, Part::One).error(), "time 2 inexistente no 1,5");
}

TEST(Guests, CountOnlyWhenTheyCanBeCast) {
    const struct {
        GuestSpec15 guest;
        Millis part1_extra_ms;
        Millis part2_extra_ms;
    } cases[] = {
        {{"F1", 1, 9000, true, Position::Opener}, 2050, 0},
        {{"F1", 1, 9000, true, Position::Middle}, 2050, 0},
        {{"F1", 1, 9000, true, Position::Finisher}, 0, 2050},
        {{"F1", 0, 9000}, 0, 0},  // the trio's own
        {{"F1", 2, 9000}, 0, 0},
        {{"F1", 1, 0}, 0, 0},
        {{"\u00A0", 1, 9000}, 0, 0},
    };
    for (const auto& [guest, part1_extra_ms, part2_extra_ms] : cases) {
        RotationSpec15 spec = test::default_15();
        spec.trios[0].guest_skill = guest;
        EXPECT_EQ(spec.guest_part_extra_ms(0, Part::One, {}), part1_extra_ms);
        EXPECT_EQ(spec.guest_part_extra_ms(0, Part::Two, {}), part2_extra_ms);
        // The lender's view must agree with the borrower's: trio 1 lends a skill exactly when trio
        // 0 is charged time for it.
        EXPECT_EQ(spec.lent_skill(1, guest.position) != nullptr, part1_extra_ms + part2_extra_ms > 0);
    }
}

}  // namespace
}  // namespace trevale::tempo
