#pragma once

#include <expected>
#include <memory>
#include <optional>
#include <string>

#include "app/engine/calibration.hpp"
#include "app/engine/coordinator.hpp"
#include "app/engine/runtime_config.hpp"
#include "app/engine/shell_callbacks.hpp"
#include "app/engine/status.hpp"
#include "app/paths.hpp"
#include "app/startup_config.hpp"

namespace trevale {

// The running engine. It owns every engine thread and all that they share, and any thread may call it.
class EngineHandle {
public:
    // On failure, whatever had been started is stopped again.
    static Win32Result<std::unique_ptr<EngineHandle>> start(AppPaths paths, const StartupConfig& startup,
                                                            ShellCallbacks shell);
    ~EngineHandle();

    // Stops all activity and closes the overlays. Once it returns no key or mouse button is held, and none
    // can be pressed. Only the first call stops the threads.
    void shutdown();

    // A successful save also ends the start-up warning.
    SaveResult save_and_apply_config(const Config& edited, const std::optional<Config>& base);
    SaveResult set_active_mode(MacroMode mode);
    // Gives the new state, which is not saved.
    bool toggle_controller_now();
    // Success means that the film is open; `ShellCallbacks::calibration_finished` tells how it ends.
    std::expected<void, std::string> start_calibration(CalibrationKind kind) {
        return calibration_->start(kind);
    }

    // Whether a calibration, a lure, a combo or a rotation is under way.
    bool is_session_active() const;

    const AppPaths& paths() const { return paths_; }
    const EngineState& state() const { return state_; }
    StatusSources status() const;
    const RuntimeConfigStore& store() const { return *store_; }
    ActionDispatcher& dispatcher() { return *dispatcher_; }
    HookThread& hooks() { return *hooks_; }

private:
    EngineHandle(AppPaths paths, const StartupConfig& startup, ShellCallbacks shell,
                 CoordinatorChannels<Sender> senders);

    Win32Result<> start_services(const Config& config);
    Win32Result<> start_loops(ConfigFile file, CoordinatorChannels<Receiver> inbox);
    SaveResult end_startup_warning(SaveResult saved);

    // Each member may refer to those above it.
    const AppPaths paths_;
    const ShellCallbacks shell_;
    const bool running_without_admin_;
    // Kept here so that the coordinator outlives any one producer, such as an overlay that failed to open.
    const CoordinatorChannels<Sender> senders_;
    EngineState state_;
    std::unique_ptr<WindowTracker> tracker_;
    std::unique_ptr<HookThread> hooks_;
    std::unique_ptr<KeySender> key_sender_;
    std::unique_ptr<ActionDispatcher> dispatcher_;
    std::unique_ptr<RuntimeConfigStore> store_;
    std::unique_ptr<Calibration> calibration_;
    Thread input_thread_;
    Thread coordinator_thread_;
};

}  // namespace trevale
