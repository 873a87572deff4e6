#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "tempo/millis.hpp"
#include "tempo/rotation_spec.hpp"

// What the rotation engine answers with.
namespace trevale::tempo {

// Named for the action that comes next.
enum class EnginePhase {
    FirstCombo,  // nothing was done yet, so nothing has to be waited for
    Combo,       // a pair's combo, or a trio's part 1
    Part2,
    TeamSwitch,
};

struct TimingEvent {
    enum class Kind {
        Combo222,
        Part1,
        Part2,
        TeamSwitch,
        Armed,     // the request came early and is kept until it is due
        Disarmed,  // a second early request took the first one back
    };

    Kind kind;
    EnginePhase phase;
    std::size_t team = 0;
    std::size_t next_team = 0;

    bool is_action() const { return kind != Kind::Armed && kind != Kind::Disarmed; }
};

// What the next action still waits for.
enum class Blocker { None, Tank, Secondary, FirstLap, Opener, Middle, Finisher, Rhythm };

enum class IndicatorColor { Ready, BlueAlert, Waiting, Armed };

constexpr std::uint32_t indicator_rgb(IndicatorColor color) {
    constexpr std::array<std::uint32_t, 4> rgb{0x33CC66, 0x33A3FF, 0xFFE033, 0xB266FF};
    return rgb[static_cast<std::size_t>(color)];
}

struct LapSummary {
    std::uint64_t lap_number = 0;
    Millis real_ms = 0;
    double plan_ms = 0;  // 0 without a timer, and then so are the next two
    double delta_ms = 0;
    double efficiency_pct = 0;
    std::uint64_t lures_per_lap = 0;
    double ms_per_lure = 0;
    double avg_lap_ms = 0;
    double adaptive_ref_ms = 0;
    RotationKind kind = RotationKind::Rotation222;
    bool accepted = false;  // by the adaptive rhythm
};

}  // namespace trevale::tempo
