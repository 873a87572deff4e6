#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "app/engine/hud_visuals.hpp"
#include "base/channel.hpp"
#include "base/snapshot_cell.hpp"
#include "core/config/config.hpp"

namespace trevale {

// The messages of the channels that carry nothing.
struct Wake {};
struct ModeCycleRequest {};
struct ShutdownRequest {};

// The flags and cells that the engine's threads share. It outlives all of them.
class EngineState {
public:
    EngineState(const Config& initial, std::optional<std::string> warning, Sender<Wake> coordinator_wake)
        : controller_enabled(initial.general.use_controller),
          config(initial),
          startup_warning(std::move(warning)),
          coordinator_wake_(std::move(coordinator_wake)) {}

    bool rotation_active() const { return config.load()->general.active_mode != MacroMode::SimpleCombo; }

    // Has the heads-up display refreshed. A full channel already holds a wake-up that will do so.
    void wake_coordinator() const { coordinator_wake_.try_send({}); }

    // Visuals equal to the published ones wake nobody. Only the action sequencer publishes.
    void publish_sequencer_visuals(HudVisuals next) {
        if (*visuals.load() == next) return;
        visuals.store(std::move(next));
        wake_coordinator();
    }

    std::atomic<bool> controller_enabled;  // never saved back to the configuration
    std::atomic<bool> controller_connected = false;
    std::atomic<bool> calibrating = false;
    std::atomic<bool> shutting_down = false;
    std::atomic<std::uint64_t> focus_word = 0;  // from the window tracker to the hooks

    SnapshotCell<Config> config;  // replaced only by the runtime configuration store
    SnapshotCell<HudVisuals> visuals;
    SnapshotCell<std::optional<std::string>> startup_warning;

private:
    Sender<Wake> coordinator_wake_;
};

}  // namespace trevale
