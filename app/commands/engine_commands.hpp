#pragma once

#include "app/commands/command.hpp"
#include "app/engine/config_snapshot.hpp"
#include "app/json/payloads.hpp"
#include "app/rotations/telemetry.hpp"
#include "win32/calibration_overlay/outcome.hpp"

// The page watches and steers the running engine.
namespace trevale {

// The page polls these two, so they wait for none of the engine's threads.
RuntimeStatus get_runtime_status(Shell& shell);
RotationTelemetry get_rotation_telemetry(Shell& shell);

Answer<ConfigSnapshot> set_active_mode(Shell& shell, MacroMode mode);
// Gives the switch's new position.
bool toggle_controller_now(Shell& shell);
void resync_rotation_now(Shell& shell);

// What these start ends in an event.
Answer<> start_calibration(Shell& shell, CalibrationKind kind);
void start_hotkey_capture(Shell& shell);
void cancel_hotkey_capture(Shell& shell);

}  // namespace trevale
