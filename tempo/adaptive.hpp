#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "tempo/params.hpp"
#include "tempo/planner/blocks.hpp"
#include "tempo/rotation_spec.hpp"

namespace trevale::tempo {

// The element at the fraction `q` of the sorted samples, never interpolated: the median of an even count is
// the lower middle value. 0 for no samples.
double sample_quantile(std::vector<double> samples, double q);

// Learns how long the player's laps really take, so that the team switches can follow that rhythm.
class AdaptiveRhythm {
public:
    // Returns whether the lap was plausible. `wait_ms` is the part of it spent on switching teams.
    bool record_lap(RotationKind kind, double real_ms, double plan_ms, double wait_ms,
                    const PhysicalParams& params);

    // The typical lap, and the same without its switching time; 0 until enough laps were seen.
    double reference_lap_ms() const { return reference_lap_ms_; }
    double net_lap_ms() const { return net_lap_ms_; }

    // How many of the recent laps were plausible.
    std::size_t accepted_count() const { return accepted_count_; }

    // The measured part of a lap outside the switching windows; none while the rhythm does not apply.
    std::optional<double> overhead_ms(RotationKind kind, std::span<const double> plan_outs) const;

    // The time out for one switching window: planned anew from the measured laps, or else the plan's.
    double window_ms(RotationKind kind, std::size_t index, std::span<const Window> windows,
                     std::span<const double> plan_outs, const PhysicalParams& params) const;

private:
    struct LapSample {
        bool has_wait = false;
        double net_ms = 0;
        double real_ms = 0;
    };

    double cap_ms(double plan_ms, std::size_t min_samples) const;

    std::deque<LapSample> samples_;  // oldest first, the implausible ones too
    std::size_t accepted_count_ = 0;
    double reference_lap_ms_ = 0;
    double net_lap_ms_ = 0;
    std::optional<RotationKind> mode_;
};

}  // namespace trevale::tempo
