#include "tempo/adaptive.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace trevale::tempo {
namespace {

// IEEE 754's total order, in which every value has its place: -NaN, -inf, ..., -0, +0, ..., +inf, +NaN.
std::int64_t total_order_key(double value) {
    const auto bits = std::bit_cast<std::int64_t>(value);
    return bits < 0 ? bits ^ std::numeric_limits<std::int64_t>::max() : bits;
}

double median(std::vector<double> samples) {
    return sample_quantile(std::move(samples), 0.5);
}

// Leaves out laps that were cut short and laps in which the player took a break.
bool is_plausible(double real_ms, double plan_ms, double cap_ms) {
    return plan_ms <= 0 || (real_ms >= 0.5 * plan_ms && real_ms <= 1.35 * cap_ms);
}

// Falls at once but rises slowly: expecting too slow a lap would leave cooldowns unfinished.
double follow(double reference, double measured, const PhysicalParams& params) {
    if (reference <= 0 || measured <= reference) return measured;
    const double smoothing = std::min<int>(params.adaptive_up_smoothing_pct, 100) / 100.0;
    return reference + smoothing * (measured - reference);
}

}  // namespace

double sample_quantile(std::vector<double> samples, double q) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples, {}, total_order_key);
    const auto last = static_cast<double>(samples.size() - 1);
    return samples[static_cast<std::size_t>(std::fmin(at_least_zero(q * last), last))];
}

// A player who is always slower than the plan is measured against their own laps.
double AdaptiveRhythm::cap_ms(double plan_ms, std::size_t min_samples) const {
    if (samples_.size() < min_samples) return plan_ms;
    std::vector<double> laps;
    laps.reserve(samples_.size());
    for (const LapSample& sample : samples_) laps.push_back(sample.real_ms);
    return std::fmax(median(std::move(laps)), plan_ms);
}

bool AdaptiveRhythm::record_lap(RotationKind kind, double real_ms, double plan_ms, double wait_ms,
                                const PhysicalParams& params) {
    if (real_ms <= 0) return false;
    if (mode_ != kind) {
        *this = {};
        mode_ = kind;
    }
    samples_.push_back({wait_ms > 0 && wait_ms < real_ms, real_ms - wait_ms, real_ms});
    while (samples_.size() > std::max<std::size_t>(params.adaptive_window_laps, 1)) samples_.pop_front();

    const auto min_samples = std::max<std::size_t>(params.adaptive_min_samples, 1);
    const double cap = cap_ms(plan_ms, min_samples);
    std::vector<double> laps;
    std::vector<double> net_laps;
    for (const LapSample& sample : samples_) {
        if (!is_plausible(sample.real_ms, plan_ms, cap)) continue;
        laps.push_back(sample.real_ms);
        if (sample.has_wait) net_laps.push_back(sample.net_ms);
    }
    accepted_count_ = laps.size();
    if (!is_plausible(real_ms, plan_ms, cap)) return false;

    if (laps.size() >= min_samples) reference_lap_ms_ = follow(reference_lap_ms_, median(laps), params);
    if (net_laps.size() >= min_samples) net_lap_ms_ = follow(net_lap_ms_, median(net_laps), params);
    return true;
}

std::optional<double> AdaptiveRhythm::overhead_ms(RotationKind kind,
                                                  std::span<const double> plan_outs) const {
    if (mode_ != kind || reference_lap_ms_ <= 0) return std::nullopt;
    return net_lap_ms_ > 0 ? net_lap_ms_ : at_least_zero(reference_lap_ms_ - sum_of(plan_outs));
}

double AdaptiveRhythm::window_ms(RotationKind kind, std::size_t index, std::span<const Window> windows,
                                 std::span<const double> plan_outs, const PhysicalParams& params) const {
    const auto overhead = overhead_ms(kind, plan_outs);
    if (!params.adaptive || !overhead) return plan_outs[index];
    const auto outs = solve_lap_outs(windows, *overhead, params);
    return outs ? (*outs)[index] : plan_outs[index];
}

}  // namespace trevale::tempo
