/*
 * Copies the player's settings into the plain structures that the planner and the engine read. The
 * physical parameters are built in two layers: the fine tuning first, then the rotation switches
 * and the real support key times on top. Team profiles are converted from the outside in, from
 * rotation to trio to skill and guest. Keys become text on the way, and entries are neither
 * dropped nor reordered.
 */
#include "tempo/from_config.hpp"

namespace trevale::tempo {
namespace {

// A missing key becomes empty text, so the skill keeps its place and its cooldown in the list.
std::string key_text(const std::optional<KeyChord>& key) {
    return key ? to_string(*key) : std::string();
}

std::vector<SkillSpec15> skill_specs(const std::vector<SkillEntry15>& skills) {
    std::vector<SkillSpec15> specs;
    specs.reserve(skills.size());
    for (const SkillEntry15& skill : skills) specs.push_back({key_text(skill.key), skill.cd_ms});
    return specs;
}

std::optional<GuestSpec15> guest_spec(const std::optional<GuestSkill15>& guest) {
    if (!guest) return std::nullopt;
    return GuestSpec15{
        .key = key_text(guest->key),
        .owner_trio = owner_trio(*guest),
        .cd_ms = guest->cd_ms,
        .in_auto_combo = guest->in_auto_combo,
        .position = guest->from_position,
    };
}

}  // namespace

// Fields not named here keep their defaults from PhysicalParams, among them both regain rates, the
// discrete flags and combo_keys_ms. A new tuning value has no effect until it is added to this
// list, at the place that its declaration order demands.
PhysicalParams params_from_fine_tuning(const FineTuningConfig& tuning) {
    return {
        .sleep_after_tank_combo_ms = tuning.sleep_after_tank_combo_ms,
        .sleep_after_switch_ms = tuning.sleep_after_switch_ms,
        .sleep_after_combo_ms = tuning.sleep_after_combo_ms,
        .skill_gap_ms = tuning.skill_gap_ms(),
        .entered_support_ms = saturating_add(tuning.step_ms(), tuning.skill_gap_ms()),
        .sleep_after_part1_ms = tuning.hoenn15_sleep_after_part1_ms,
        .sleep_after_part2_ms = tuning.hoenn15_sleep_after_part2_ms,
        .guest_sleep_after_ms = tuning.hoenn15_guest_sleep_after_ms,
        .cast_latency_ms = tuning.cast_latency_ms,
        .exit_latency_ms = tuning.exit_latency_ms,
        .ball_entry_latency_ms = tuning.ball_entry_latency_ms,
        .cooldown_margin_ms = tuning.cooldown_margin_ms,
        .planner_out_reserve_ms = tuning.planner_out_reserve_ms,
        .planner_ball_reserve_ms = tuning.planner_ball_reserve_ms,
        .combo_preparation_ms = tuning.combo_preparation_ms,
        .in_ball_block_ms = tuning.in_ball_block_ms,
        .adaptive_window_laps = tuning.adaptive_window_laps,
        .adaptive_min_samples = tuning.adaptive_min_samples,
        .adaptive_up_smoothing_pct = tuning.adaptive_up_smoothing_pct,
    };
}

PhysicalParams physical_params(const RotationsConfig& rotations, MacroMode mode,
                               const FineTuningConfig& tuning, const UtilityKeysConfig& keys) {
    // The base has to come first, as the lines below overwrite some of its fields, including the
    // support time computed there.
    PhysicalParams params = params_from_fine_tuning(tuning);
    // Tracking follows the timer switch, so phases have no targets to wait for when it is off.
    params.timer = params.cooldown_tracking = rotations.timer_enabled;
    // The rhythm needs the timer too: with the timer off it stays off, whatever its own switch
    // says.
    params.adaptive = rotations.timer_enabled && rotations.adaptive_rhythm_enabled;
    params.blue_alert_threshold_ms = rotations.indicator.blue_alert_threshold_ms;
    params.combo_keys_ms = rotations.combo_support_gap_ms(mode, keys, tuning.step_ms());
    params.entered_support_ms = rotations.entered_support_ms(keys, tuning.step_ms(), tuning.skill_gap_ms());
    return params;
}

RotationSpec222 rotation222_spec_from_profile(const TeamProfile222& profile) {
    RotationSpec222 spec;
    for (std::size_t i = 0; i < pair_count; ++i) {
        const Pair222Profile& pair = profile.pairs[i];
        // Filled by position, so the values must follow the declaration order of the pair's spec.
        // Swapping two of them could compile and silently exchange, say, a cooldown with a lure.
        spec.pairs[i] = {pair.tank_cd_ms, pair.secondary_cd_ms, pair.min_lure_ms, pair.min_secondary_out_ms};
    }
    spec.fast_switch = profile.fast_switch;
    return spec;
}

RotationSpec15 rotation15_spec_from_profile(const TeamProfile15& profile) {
    // The order of the trios matters, because a guest refers to its owner by index.
    return {{trio15_spec_from_profile(profile.trios[0]), trio15_spec_from_profile(profile.trios[1])}};
}

TrioSpec15 trio15_spec_from_profile(const Trio15Profile& trio) {
    return {
        .sleep_after_part1_ms = trio.sleep_after_part1_ms,
        .sleep_after_part2_ms = trio.sleep_after_part2_ms,
        .part1_skills = skill_specs(trio.part1_skills),
        .part2_skills = skill_specs(trio.part2_skills),
        .guest_skill = guest_spec(trio.guest_skill),
        .opener_cd_ms = trio.opener_cd_ms,
        .finisher_cd_ms = trio.finisher_cd_ms,
        .min_lure1_ms = trio.min_lure1_ms,
        .min_lure2_ms = trio.min_lure2_ms,
        .part2_auto_combo = trio.part2_auto_combo,
    };
}

}  // namespace trevale::tempo
