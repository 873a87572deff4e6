/*
 * Works out how far into its phase the current pair's action is due, and what still holds that
 * action back. In the team switch phase the target is the offset of the secondary's call plus its
 * time out. In other phases it is the time already elapsed plus the longest wait left, and the
 * blocker is picked from those same waits. Nothing is stored here: each call starts afresh from
 * the plan, the run state and the clock reading it is given.
 */
#include "tempo/engine/timing.hpp"

#include "tempo/fast_switch.hpp"

namespace trevale::tempo {
namespace {

// How much waiting a fast switch may move from the secondary's stay to the next lure.
constexpr double fast_switch_bound_ms = 4000;

// Before a tank's first cast there is no cooldown to pace its lure, so the plan does.
double first_lap_wait_ms(const Rotation222& rotation, const RunState& run, const PhysicalParams& params,
                         Millis now) {
    const bool has_cast = run.cooldowns.pending(cooldown_slot_222(run.team, Role222::Tank));
    if (has_cast && params.adaptive) return 0;
    // The configured minimum lure replaces the planned one only after a cast and only in
    // continuous mode. With a lure of 9000 and 6500 ms elapsed, 2500 ms are left; from 9000 on,
    // nothing is.
    const double lure_ms = has_cast && !params.discrete()
                               ? fractional(rotation.spec.pairs[run.team].min_lure_ms)
                               : rotation.plan.lures_ms[run.team];
    return at_least_zero(lure_ms - fractional(run.elapsed_ms(now)));
}

double secondary_out_ms(const Rotation222& rotation, const RunState& run, const PhysicalParams& params) {
    const LapPlan222& plan = rotation.plan;
    std::array<Window, pair_count> windows;
    std::array<double, pair_count> planned = plan.secondary_out_ms;
    for (std::size_t pair = 0; pair < pair_count; ++pair) {
        windows[pair] = secondary_window(rotation.spec.pairs[pair], params);
        if (params.discrete()) continue;
        // In continuous mode the secondary gets what its window has left after the lure and the
        // sleep that follows the tank's combo.
        planned[pair] =
            plan.windows_ms[pair] - plan.lures_ms[pair] - fractional(params.sleep_after_tank_combo_ms);
    }
    if (!rotation.spec.fast_switch) {
        return run.adaptive.window_ms(RotationKind::Rotation222, run.team, windows, planned, params);
    }

    // The part of the lap that the planned stays do not cover. Once the rhythm has a measured
    // overhead, that value replaces it.
    double overhead_ms = at_least_zero(plan.lap_ms - sum_of(planned));
    if (params.adaptive) {
        overhead_ms = run.adaptive.overhead_ms(RotationKind::Rotation222, planned).value_or(overhead_ms);
    }
    const auto shortened = plan_fast_switch(windows, overhead_ms, fast_switch_bound_ms, params);
    // Without a fast switch plan the planned stay still applies, so a target is always available.
    return shortened ? (*shortened)[run.team] : planned[run.team];
}

double secondary_call_offset_ms(const RunState& run, const PhysicalParams& params) {
    if (!params.discrete()) return fractional(params.sleep_after_tank_combo_ms);
    // With the default times and no call yet in this phase, the offset is max(235, 100) + 3000 =
    // 3235 ms. The real call replaces that estimate once it is made.
    return run.call_offset_ms(run.closer_called_at_ms[run.team],
                              total_of({params.preparation_ms(), params.sleep_after_tank_combo_ms}));
}

}  // namespace

PairWaits pair_waits(const RunState& run, const PhysicalParams& params, Millis now) {
    return {
        .tank_ms = run.cooldowns.safe_in_ms(cooldown_slot_222(run.team, Role222::Tank), now),
        .secondary_ms =
            run.cooldowns.wait_ms(cooldown_slot_222(run.team, Role222::Secondary), params.lead_ms(),
                                  fractional(params.sleep_after_switch_ms), now),
    };
}

double phase_target_ms(const Rotation222& rotation, const RunState& run, const PhysicalParams& params,
                       Millis now) {
    if (run.phase == EnginePhase::TeamSwitch) {
        return secondary_out_ms(rotation, run, params) + secondary_call_offset_ms(run, params);
    }
    const PairWaits waits = pair_waits(run, params, now);
    // The waits count from now but targets count from the phase start, hence the elapsed time.
    // With no wait left the target equals the elapsed time, so the action is due at once.
    return fractional(run.elapsed_ms(now)) +
           longest_wait({waits.tank_ms, first_lap_wait_ms(rotation, run, params, now), waits.secondary_ms});
}

Blocker blocker(const Rotation222& rotation, const RunState& run, const PhysicalParams& params, Millis now) {
    const PairWaits waits = pair_waits(run, params, now);
    // The order of the checks decides, not the length of the waits: with 200 ms left for the
    // secondary and 900 for the tank, the secondary is reported.
    if (waits.secondary_ms > 0) return Blocker::Secondary;
    if (waits.tank_ms > 0) return Blocker::Tank;
    return first_lap_wait_ms(rotation, run, params, now) > 0 ? Blocker::FirstLap : Blocker::None;
}

}  // namespace trevale::tempo
