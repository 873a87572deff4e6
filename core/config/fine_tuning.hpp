/*
 * Holds the adjustable timings with their defaults, and derives from them the two paces that also
 * depend on how long a key is held. Fields ending in _ms are milliseconds. The raw gaps are kept
 * as the player set them, and the hold time is taken into account only when a pace is read.
 */
#pragma once

#include <algorithm>
#include <cstdint>

#include <boost/describe/class.hpp>

namespace trevale {

// The timing constants of the macros. Those named hoenn15 belong to the 1,5 rotation.
struct FineTuningConfig {
    std::uint64_t key_hold_ms = 25;
    // Read through step_ms(): the defaults give max(25, 50) = 50, but a hold of 80 would stretch
    // the step to 80.
    std::uint64_t step_gap_ms = 50;
    std::uint64_t team_switch_debounce_ms = 1000;
    std::uint64_t sleep_after_tank_combo_ms = 3000;
    std::uint64_t sleep_after_switch_ms = 600;
    std::uint64_t sleep_after_combo_ms = 3000;
    std::uint64_t hoenn15_skill_gap_ms = 400;
    std::uint64_t hoenn15_sleep_after_part1_ms = 2700;
    std::uint64_t hoenn15_sleep_after_part2_ms = 2700;
    std::uint64_t hoenn15_guest_sleep_after_ms = 1000;
    std::uint64_t cast_latency_ms = 250;
    std::uint64_t exit_latency_ms = 1100;
    std::uint64_t ball_entry_latency_ms = 250;
    std::uint64_t cooldown_margin_ms = 0;
    std::uint64_t planner_out_reserve_ms = 300;
    std::uint64_t planner_ball_reserve_ms = 500;
    std::uint64_t combo_preparation_ms = 235;
    std::uint64_t in_ball_block_ms = 2000;
    std::uint32_t adaptive_window_laps = 8;
    std::uint32_t adaptive_min_samples = 3;
    std::uint8_t adaptive_up_smoothing_pct = 50;

    // The real pace of steps and skills: a key cannot follow before the previous one is released.
    constexpr std::uint64_t step_ms() const { return std::max(key_hold_ms, step_gap_ms); }
    // With the defaults this is max(25, 400) = 400, so the hold time matters only once it exceeds
    // the skill gap.
    constexpr std::uint64_t skill_gap_ms() const { return std::max(key_hold_ms, hoenn15_skill_gap_ms); }

    // Compares the raw fields, so holds of 25 and 30 make two records unequal even though both
    // give a step of 50.
    bool operator==(const FineTuningConfig&) const = default;
};
// A new field must be added to this list as well, because the described members are the ones that
// get stored.
BOOST_DESCRIBE_STRUCT(FineTuningConfig, (),
                      (key_hold_ms, step_gap_ms, team_switch_debounce_ms, sleep_after_tank_combo_ms,
                       sleep_after_switch_ms, sleep_after_combo_ms, hoenn15_skill_gap_ms,
                       hoenn15_sleep_after_part1_ms, hoenn15_sleep_after_part2_ms,
                       hoenn15_guest_sleep_after_ms, cast_latency_ms, exit_latency_ms, ball_entry_latency_ms,
                       cooldown_margin_ms, planner_out_reserve_ms, planner_ball_reserve_ms,
                       combo_preparation_ms, in_ball_block_ms, adaptive_window_laps, adaptive_min_samples,
                       adaptive_up_smoothing_pct))

}  // namespace trevale
