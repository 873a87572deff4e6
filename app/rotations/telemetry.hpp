#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace trevale {

// One finished lap of a team rotation.
struct LapTelemetry {
    std::uint64_t lap_number = 0;
    std::string mode;  // "2-2-2" or "1,5"
    std::uint64_t real_ms = 0;
    std::uint64_t plan_ms = 0;
    std::int64_t delta_ms = 0;  // real minus plan
    double efficiency_pct = 0;  // rounded to one decimal
    std::uint64_t ms_per_lure = 0;
    std::uint64_t avg_lap_ms = 0;
    std::uint64_t adaptive_ref_ms = 0;
    bool accepted_by_adaptive = false;

    bool operator==(const LapTelemetry&) const = default;
};
BOOST_DESCRIBE_STRUCT(LapTelemetry, (),
                      (lap_number, mode, real_ms, plan_ms, delta_ms, efficiency_pct, ms_per_lure, avg_lap_ms,
                       adaptive_ref_ms, accepted_by_adaptive))

// The state of the rotation that the settings page polls. The default stands for "no rotation".
struct RotationTelemetry {
    bool active = false;
    std::string mode;  // "2-2-2" or "1,5"
    std::string profile_name;
    std::uint64_t team_number = 0;  // counted from 1
    std::string phase_label;
    bool armed = false;
    std::int64_t remaining_ms = 0;
    std::uint64_t plan_lap_ms = 0;
    std::uint64_t adaptive_ref_ms = 0;
    std::uint64_t adaptive_samples = 0;
    std::string indicator_color;            // "green", "blue", "yellow" or "violet"
    std::vector<LapTelemetry> recent_laps;  // newest first

    bool operator==(const RotationTelemetry&) const = default;
};
BOOST_DESCRIBE_STRUCT(RotationTelemetry, (),
                      (active, mode, profile_name, team_number, phase_label, armed, remaining_ms, plan_lap_ms,
                       adaptive_ref_ms, adaptive_samples, indicator_color, recent_laps))

}  // namespace trevale
