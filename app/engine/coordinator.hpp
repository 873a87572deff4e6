#pragma once

#include <memory>

#include "app/engine/runtime_config.hpp"
#include "app/engine/shell_callbacks.hpp"
#include "app/engine/status.hpp"
#include "win32/hooks/hook_event.hpp"
#include "win32/hud/hud_handle.hpp"

namespace trevale {

// One end of each channel that leads to the coordinator.
template <template <class> class End>
struct CoordinatorChannels {
    End<ShutdownRequest> engine_shutdown;
    End<TargetSnapshot> window_events;
    End<Wake> coordinator_wake;
    End<IndicatorMove> indicator_moves;
    End<HookEvent> hook_events;
    End<ModeCycleRequest> mode_cycle_requests;
    End<FilmOutcome> calibration_results;
    End<HudRequest> hud_requests;
};

struct CoordinatorContext {
    EngineState& engine;
    const ShellCallbacks& shell;
    StatusSources status;
    RuntimeConfigStore& store;
    HookThread& hooks;
    ActionDispatcher& dispatcher;
    std::unique_ptr<HudHandle> hud;
    // After `hud`, so that it closes first: the display's thread may be waiting for room in it.
    CoordinatorChannels<Receiver> inbox;
};

// The body of the thread that decides on everything that is not a command of the settings page: shortcuts,
// the overlays' buttons and drags, and calibration results. It keeps the heads-up display up to date, and
// closes it when it ends.
void run_coordinator(CoordinatorContext context);

// Switches the controller on or off for this run of the program, and gives the new state.
bool toggle_controller(EngineState& engine, const ShellCallbacks& shell, ActionDispatcher& dispatcher);

}  // namespace trevale
