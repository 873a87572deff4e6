/*
 * Gathers the switching time of the running lap and turns the lap into a summary when it closes.
 * `predict_secondary_wait` stores a wait, and `settle_secondary_wait` later decides whether it
 * counts. Settling must come before `close_lap`, which hands the sum to the rhythm and clears it.
 */
#include "tempo/engine/lap_counter.hpp"

#include <utility>

namespace trevale::tempo {
namespace {

// A combo later than this after the secondary was ready did not wait for the secondary.
constexpr Millis reaction_allowance_ms = 1500;

constexpr std::uint64_t lures_per_lap(RotationKind kind) {
    return kind == RotationKind::Rotation222 ? 3 : 4;
}

}  // namespace

void LapCounter::add_switch_out(Millis called_at_ms, Millis now) {
    // 0 means that no call was noted; without the check the whole clock reading would count as
    // switching.
    if (called_at_ms != 0) switching_ms_ = saturating_add(switching_ms_, saturating_sub(now, called_at_ms));
}

void LapCounter::predict_secondary_wait(const PairWaits& waits, Millis now) {
    // With waits of 2000 for the tank and 3500 for the secondary, 1500 are stored, due 3500 from
    // now.
    secondary_wait_ms_ = rounded(waits.secondary_ms - waits.tank_ms);
    secondary_due_ms_ = saturating_add(now, rounded_up(waits.secondary_ms));
}

void LapCounter::settle_secondary_wait(Millis now) {
    // Cleared on reading, so a prediction counts once at most.
    const Millis predicted_ms = std::exchange(secondary_wait_ms_, 0);
    if (now <= saturating_add(secondary_due_ms_, reaction_allowance_ms)) {
        switching_ms_ = saturating_add(switching_ms_, predicted_ms);
    }
}

std::optional<LapSummary> LapCounter::close_lap(RotationKind kind, double plan_ms, AdaptiveRhythm& rhythm,
                                                const PhysicalParams& params, Millis now) {
    const std::optional<Millis> start_ms = std::exchange(lap_start_ms_, now);
    const Millis switching_ms = std::exchange(switching_ms_, 0);
    // A lap of no length is dropped, which also keeps the divisions by `real` valid.
    if (!start_ms || *start_ms >= now) return std::nullopt;

    const Millis real_ms = now - *start_ms;
    const double real = fractional(real_ms);
    // Recorded before the summary reads the reference. An implausible lap still enters the count
    // and the average.
    const bool accepted = rhythm.record_lap(kind, real, plan_ms, fractional(switching_ms), params);
    ++laps_closed_;
    total_real_ms_ = saturating_add(total_real_ms_, real_ms);
    return LapSummary{
        .lap_number = laps_closed_,
        .real_ms = real_ms,
        .plan_ms = plan_ms,
        .delta_ms = plan_ms > 0 ? real - plan_ms : 0,
        .efficiency_pct = plan_ms > 0 ? plan_ms / real * 100 : 0,
        .lures_per_lap = lures_per_lap(kind),
        .ms_per_lure = real / static_cast<double>(lures_per_lap(kind)),
        .avg_lap_ms = fractional(total_real_ms_) / static_cast<double>(laps_closed_),
        .adaptive_ref_ms = rhythm.reference_lap_ms(),
        .kind = kind,
        .accepted = accepted,
    };
}

}  // namespace trevale::tempo
