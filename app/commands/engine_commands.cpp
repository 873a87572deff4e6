/*
 * Passes the page's requests to the engine and gathers its state into replies. The two getters
 * only read, while the rest hand their work to the engine, its dispatcher or its hook thread.
 * Failures come back as the engine worded them.
 */
#include "app/commands/engine_commands.hpp"

#include "app/shell.hpp"

namespace trevale {

RuntimeStatus get_runtime_status(Shell& shell) {
    const auto sources = shell.engine->status();
    // Taken once and used for the status, the size and the notices, so these three cannot
    // contradict each other within one reply.
    const auto target = sources.tracker.snapshot();
    // Loaded once for the same reason: the active mode and the notices then describe one
    // configuration, even if a save replaces it during this call.
    const auto config = sources.engine.config.load();
    return {
        .target_status = target_status(target),
        .client_size = target_client_size(target),
        .controller_enabled = sources.engine.controller_enabled,
        .controller_connected = sources.engine.controller_connected,
        .lure_active = sources.sequencer.lure_active,
        .calibrating = sources.engine.calibrating,
        .active_mode = config->general.active_mode,
        .notices = collect_notices(sources, *config, target),
        .startup_warning = *sources.engine.startup_warning.load(),
        .config_path = path_text(shell.paths.config_path),
        .logs_dir = path_text(shell.paths.logs_dir),
    };
}

RotationTelemetry get_rotation_telemetry(Shell& shell) {
    return shell.engine->dispatcher().rotation_telemetry();
}

Answer<ConfigSnapshot> set_active_mode(Shell& shell, MacroMode mode) {
    return shell.engine->set_active_mode(mode);
}

bool toggle_controller_now(Shell& shell) {
    return shell.engine->toggle_controller_now();
}

// The settings window is in front, so the request cannot depend on the game's focus.
void resync_rotation_now(Shell& shell) {
    shell.engine->dispatcher().request_resync(std::nullopt);
}

Answer<> start_calibration(Shell& shell, CalibrationKind kind) {
    return shell.engine->start_calibration(kind);
}

void start_hotkey_capture(Shell& shell) {
    shell.engine->hooks().begin_capture();
}

void cancel_hotkey_capture(Shell& shell) {
    shell.engine->hooks().end_capture();
}

}  // namespace trevale
