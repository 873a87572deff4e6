#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/engine/hud_visuals.hpp"
#include "app/rotations/telemetry.hpp"
#include "core/config/config.hpp"
#include "tempo/engine/events.hpp"

// What the heads-up display says about a rotation. Each builder leaves the title and the lure of its base.
namespace trevale {

// A running rotation at one moment.
struct RunningView {
    tempo::RotationKind kind = tempo::RotationKind::Rotation222;
    tempo::EnginePhase phase = tempo::EnginePhase::FirstCombo;
    std::size_t team = 0;
    std::size_t next_team = 0;
    std::uint64_t remaining_ms = 0;
    tempo::Blocker blocker = tempo::Blocker::None;
    tempo::IndicatorColor color = tempo::IndicatorColor::Ready;
    bool armed = false;
    bool safety_engine = false;  // the team could not be planned
    bool controller_enabled = false;
    std::optional<LapTelemetry> last_lap;
};

std::string rotation_title(MacroMode mode, std::string_view profile_name);

// "1,3s": tenths, rounded up.
std::string format_countdown(std::uint64_t ms);
// "59s" or "1:05".
std::string format_lap_duration(std::uint64_t ms);
// "98.1": a lap's efficiency in percent, to the nearest tenth, a half going away from zero.
std::string format_efficiency(double pct);

// "Combar", "Parte 1" or "Parte 2": the action that the team casts in this phase.
std::string_view combo_label(tempo::RotationKind kind, tempo::EnginePhase phase);

HudVisuals running_visuals(const Config& config, const RunningView& view, HudVisuals base);
HudVisuals interrupted_visuals(const Config& config, bool controller_enabled, HudVisuals base);
HudVisuals config_missing_visuals(MacroMode mode, HudVisuals base);

}  // namespace trevale
