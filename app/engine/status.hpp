#pragma once

#include <vector>

#include "app/engine/engine_state.hpp"
#include "app/sequencer/shared.hpp"
#include "core/config/notices.hpp"
#include "win32/hud/state.hpp"
#include "win32/window_tracker/window_tracker.hpp"

namespace trevale {

// What the runtime status, the notices and the heads-up display are computed from.
struct StatusSources {
    const EngineState& engine;
    const WindowTracker& tracker;
    const SequencerShared& sequencer;
    bool portable = false;
    bool running_without_admin = false;
};

TargetStatus target_status(const TargetSnapshot& target);
std::optional<ClientSize> target_client_size(const TargetSnapshot& target);

// The notices that `config` raises with the engine as it is now. It need not be the one in force.
std::vector<Notice> collect_notices(const StatusSources& sources, const Config& config,
                                    const TargetSnapshot& target);
std::vector<Notice> current_notices(const StatusSources& sources, const Config& config);

HudState build_hud_state(const Config& config, const TargetSnapshot& target, const StatusSources& sources);

}  // namespace trevale
