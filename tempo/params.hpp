#pragma once

#include <algorithm>
#include <cstdint>
#include <expected>

#include "tempo/error.hpp"
#include "tempo/millis.hpp"

namespace trevale::tempo {

// The timing constants of the game and of the key sequences, which every computation here reads.
struct PhysicalParams {
    Millis sleep_after_tank_combo_ms = 3000;
    Millis sleep_after_switch_ms = 600;
    Millis sleep_after_combo_ms = 3000;
    Millis skill_gap_ms = 400;        // between two skills of a 1,5 part
    Millis entered_support_ms = 450;  // the support keys sent when a middle or a guest comes out
    Millis sleep_after_part1_ms = 2700;
    Millis sleep_after_part2_ms = 2700;
    Millis guest_sleep_after_ms = 1000;
    // Nothing is regained during a latency.
    Millis cast_latency_ms = 250;
    Millis exit_latency_ms = 1100;
    Millis ball_entry_latency_ms = 250;
    Millis cooldown_margin_ms = 0;
    Millis planner_out_reserve_ms = 300;
    Millis planner_ball_reserve_ms = 500;
    Millis combo_preparation_ms = 235;
    Millis combo_keys_ms = 100;  // the support keys sent before the combo key
    Millis blue_alert_threshold_ms = 10000;
    Millis in_ball_block_ms = 2000;
    // Cooldown regained per millisecond.
    double rate_out_of_ball = 1.0;
    double rate_in_ball = 0.5;
    std::uint64_t adaptive_window_laps = 8;
    std::uint64_t adaptive_min_samples = 3;
    std::uint8_t adaptive_up_smoothing_pct = 50;
    bool discrete_ball_blocks = true;  // time in the Ball counts only in whole blocks
    bool discrete_planning = true;     // and the planners know it
    bool cooldown_tracking = true;     // cooldowns are followed and phases have targets
    bool timer = true;                 // an action waits until it is due
    bool adaptive = true;              // measured laps correct the plan

    bool operator==(const PhysicalParams&) const = default;

    bool discrete() const { return discrete_planning && discrete_ball_blocks; }

    // From asking for a combo to its key going down, as the plans reckon it.
    Millis preparation_ms() const { return std::max(combo_preparation_ms, combo_keys_ms); }

    // From asking for a team's first combo to the call of its second Pokémon.
    double lead_ms() const { return total_of({sleep_after_tank_combo_ms, discrete() ? combo_keys_ms : 0}); }

    // The cooldown that one whole block in the Ball regains.
    double block_gain_ms() const { return rate_in_ball * fractional(in_ball_block_ms); }

    // The part of a stay in the Ball that the plans do not count on.
    double ball_tail_ms() const { return total_of({planner_ball_reserve_ms, ball_entry_latency_ms}); }

    // What a lap has to regain for a skill: its cooldown, the time lost to latencies and the margin.
    double work_ms(Millis cooldown_ms) const {
        return fractional(cooldown_ms) + rate_out_of_ball * total_of({cast_latency_ms, exit_latency_ms}) +
               fractional(cooldown_margin_ms);
    }
};

// Whether laps can be planned in whole blocks with these parameters.
std::expected<void, TempoError> check_params(const PhysicalParams& params);

}  // namespace trevale::tempo
