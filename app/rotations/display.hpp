#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/rotations/session.hpp"
#include "app/rotations/telemetry.hpp"
#include "app/rotations/visuals.hpp"
#include "app/sequencer/worker_context.hpp"
#include "win32/indicator/indicator_handle.hpp"

namespace trevale {

// Shows the rotation in its three places: the heads-up display, the circular indicator over the game, and
// the telemetry that the settings page polls.
class RotationDisplay {
public:
    // Opens the indicator's window, hidden. A rotation can be played without one.
    explicit RotationDisplay(const SequencerContext& context);

    void update(const Config& config, const std::optional<RotationSession>& session);

    // For a drop of the indicator that was not saved.
    void undo_indicator_drag();

    void report_lap(const tempo::LapSummary& lap);
    void clear_laps() { laps_.clear(); }

private:
    void show_idle(const Config& config);
    void show_interrupted(const Config& config, const RotationSession& session);
    void show_running(const Config& config, const RotationSession& session);

    HudVisuals base_visuals(const Config& config) const;
    RotationTelemetry base_telemetry(const Config& config, const tempo::RotationEngine& engine) const;
    RunningView running_view(const Config& config, const RotationSession& session) const;
    IndicatorState indicator_over_game(const Config& config, tempo::IndicatorColor color) const;
    void set_indicator(const IndicatorState& state);

    const SequencerContext& context_;
    std::unique_ptr<IndicatorHandle> indicator_;
    std::vector<LapTelemetry> laps_;  // newest first
};

}  // namespace trevale
