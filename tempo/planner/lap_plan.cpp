/*
 * Plans one lap by turning a rotation spec into one window for each Pokémon and turning the out
 * times that come back into lures and turns. In the block plans, out times are read back by index,
 * so the order in which windows are pushed is part of the contract. The fixed times added to a
 * window's minimum are subtracted again to get the lure, so both places must use the same sum. A
 * 222 rotation whose parameters are not discrete takes another path, which searches for the lap
 * length by bisection and needs no blocks.
 */
#include "tempo/planner/lap_plan.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace trevale::tempo {
namespace {

std::expected<LapPlan222, TempoError> plan_222_in_blocks(const RotationSpec222& spec,
                                                         const PhysicalParams& params) {
    const double after_lure = total_of({params.sleep_after_tank_combo_ms, params.preparation_ms()});
    std::vector<Window> windows;
    for (const PairSpec222& pair : spec.pairs) {
        // The tank goes before the secondary, so pair 1 owns windows 2 and 3. The loop that fills
        // the plan reads `pair * 2` and `pair * 2 + 1`, and would swap their times if this order
        // changed.
        windows.push_back({params.work_ms(pair.tank_cd_ms), fractional(pair.min_lure_ms) + after_lure});
        windows.push_back(secondary_window(pair, params));
    }
    const auto shares = distribute_cooldown_windows(windows, params);
    if (!shares) return std::unexpected(shares.error());

    LapPlan222 plan{.lap_ms = shares->lap_ms, .preparation_ms = params.preparation_ms(), .discrete = true};
    for (std::size_t pair = 0; pair < pair_count; ++pair) {
        plan.tank_out_ms[pair] = shares->out_ms[pair * 2];
        plan.secondary_out_ms[pair] = shares->out_ms[pair * 2 + 1];
        // Undoes the sum made for the tank's window. Time beyond the window's minimum therefore
        // goes into the lure, while the sleep and the preparation keep their length.
        plan.lures_ms[pair] = plan.tank_out_ms[pair] - after_lure;
        plan.windows_ms[pair] = plan.tank_out_ms[pair] + plan.secondary_out_ms[pair];
    }
    return plan;
}

// The out times that a lap of the given length needs when the Ball regains at exactly half speed.
LapPlan222 continuous_plan_222(const RotationSpec222& spec, double lap_ms, const PhysicalParams& params) {
    const double after_lure = fractional(params.sleep_after_tank_combo_ms);
    const double losses =
        total_of({params.cooldown_margin_ms, params.cast_latency_ms, params.exit_latency_ms});
    const auto out_ms = [&](Millis cooldown_ms, double min_out_ms) {
        // Time out counts in full and time in the Ball counts half, so out + (lap - out) / 2 must
        // reach the cooldown plus losses. With 60,000 to regain in a lap of 100,000, that gives
        // 20,000 out and 80,000 in the Ball, worth 40,000. In a long lap the result turns negative
        // and the minimum takes over.
        return std::fmax(min_out_ms, 2 * (fractional(cooldown_ms) + losses) - lap_ms);
    };
    LapPlan222 plan{.lap_ms = lap_ms};
    for (std::size_t i = 0; i < pair_count; ++i) {
        const PairSpec222& pair = spec.pairs[i];
        plan.tank_out_ms[i] = out_ms(pair.tank_cd_ms, fractional(pair.min_lure_ms) + after_lure);
        plan.secondary_out_ms[i] = out_ms(pair.secondary_cd_ms, secondary_window(pair, params).min_out_ms);
        plan.lures_ms[i] = plan.tank_out_ms[i] - after_lure;
        plan.windows_ms[i] = plan.tank_out_ms[i] + plan.secondary_out_ms[i];
    }
    return plan;
}

LapPlan222 plan_222_continuously(const RotationSpec222& spec, const PhysicalParams& params) {
    const auto time_needed = [&](double lap) {
        return sum_of(continuous_plan_222(spec, lap, params).windows_ms);
    };
    // In an endless lap every Pokémon is out for its minimum time only.
    const double least = time_needed(INFINITY);
    // A longer lap never raises the time needed, so there is a single point from which laps fit,
    // and bisection finds it. No lap can be shorter than the sum of the minimum times, which makes
    // that sum the lower end.
    const double lap = shortest_fitting_lap(least, std::fmax(least, 500'000), 0.01,
                                            [&](double tried) { return time_needed(tried) <= tried; });
    return continuous_plan_222(spec, lap, params);
}

// From the request for part 1 to the call of the middle.
double after_first_lure_ms(const RotationSpec15& spec, std::size_t trio, const PhysicalParams& params) {
    return total_of({spec.guest_part_extra_ms(trio, Part::One, params), params.sleep_after_tank_combo_ms,
                     params.preparation_ms()});
}

// The middle stays out for both parts, so it pays for both casts and sleeps, but regains only the
// longer of the two cooldowns. A skill borrowed in part 1 is charged to the opener's window
// instead. Part 2 needs valid skills even when it is an auto combo, since its cooldown is still
// read from them.
std::expected<Window, std::string> middle_window(const RotationSpec15& spec, std::size_t trio,
                                                 const PhysicalParams& params) {
    Millis cooldown_ms = 0;
    double min_out_ms =
        total_of({params.sleep_after_switch_ms, params.entered_support_ms, spec.trios[trio].min_lure2_ms,
                  spec.guest_part_extra_ms(trio, Part::Two, params)});
    for (const Part part : {Part::One, Part::Two}) {
        const auto cooldown = spec.part_cooldown_ms(trio, part, params);
        if (!cooldown) return std::unexpected(cooldown.error());
        const auto cast = spec.part_cast_ms(trio, part, params);
        if (!cast) return std::unexpected(cast.error());
        cooldown_ms = std::max(cooldown_ms, *cooldown);
        min_out_ms += total_of({*cast, spec.sleep_after_part_ms(trio, part, params)});
    }
    return Window{params.work_ms(cooldown_ms), min_out_ms};
}

}  // namespace

Window secondary_window(const PairSpec222& pair, const PhysicalParams& params) {
    // Without blocks the plan reports no preparation time, so none may be counted in the stay
    // either.
    const Millis preparation_ms = params.discrete() ? params.preparation_ms() : 0;
    const double stay_ms =
        total_of({params.sleep_after_switch_ms, preparation_ms, params.sleep_after_combo_ms});
    return {params.work_ms(pair.secondary_cd_ms), std::fmax(fractional(pair.min_secondary_out_ms), stay_ms)};
}

Window finisher_window(const TrioSpec15& trio, const PhysicalParams& params) {
    return {params.work_ms(trio.finisher_cd_ms),
            total_of({params.sleep_after_switch_ms, params.preparation_ms(), params.sleep_after_combo_ms})};
}

std::expected<LapPlan222, TempoError> plan_rotation_222(const RotationSpec222& spec,
                                                        const PhysicalParams& params) {
    if (params.discrete()) return plan_222_in_blocks(spec, params);
    return plan_222_continuously(spec, params);
}

std::expected<LapPlan15, TempoError> plan_rotation_15(const RotationSpec15& spec,
                                                      const PhysicalParams& params) {
    if (const auto checked = check_params(params); !checked) return std::unexpected(checked.error());
    std::vector<Window> windows;
    for (std::size_t i = 0; i < trio_count; ++i) {
        const TrioSpec15& trio = spec.trios[i];
        const auto middle = middle_window(spec, i, params);
        if (!middle) return std::unexpected(TempoError{TempoError::Kind::InvalidSpec, middle.error()});
        windows.push_back({params.work_ms(trio.opener_cd_ms),
                           fractional(trio.min_lure1_ms) + after_first_lure_ms(spec, i, params)});
        windows.push_back(*middle);
        windows.push_back(finisher_window(trio, params));
    }
    const auto shares = distribute_cooldown_windows(windows, params);
    if (!shares) return std::unexpected(shares.error());

    LapPlan15 plan{.lap_ms = shares->lap_ms, .preparation_ms = params.preparation_ms()};
    // The windows were pushed as opener, middle and finisher for each trio, which is the layout
    // that `out_of` indexes, so the times can be copied straight across.
    std::ranges::copy(shares->out_ms, plan.out_ms.begin());
    for (std::size_t trio = 0; trio < trio_count; ++trio) {
        plan.lures_ms[trio] = plan.out_of(trio, Position::Opener) - after_first_lure_ms(spec, trio, params);
    }
    return plan;
}

}  // namespace trevale::tempo
