#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/engine/config_snapshot.hpp"
#include "win32/calibration_overlay/outcome.hpp"

namespace trevale {

// How a calibration ended.
struct CalibrationResult {
    bool ok = false;
    std::string message;
    // Only for a composite action's point, which the page saves with the rest of its edits.
    std::optional<CapturedPoint> captured_point = std::nullopt;

    bool operator==(const CalibrationResult&) const = default;
};

// The engine's only way to reach the shell. Every member must be set. They are called on any thread, and
// must post to the main thread and never wait for it: the main thread joins the coordinator at shutdown.
struct ShellCallbacks {
    // The events of the settings page.
    std::function<void(const ConfigSnapshot&)> config_updated;
    std::function<void(const std::string& hotkey)> hotkey_captured;
    std::function<void()> hotkey_capture_cancelled;
    std::function<void(const CalibrationResult&)> calibration_finished;

    // For the label of the tray's item.
    std::function<void(bool controller_enabled)> controller_switched;

    std::function<void()> open_settings_window;
    // Brings the settings window back after a calibration, if its page had been shown.
    std::function<void()> restore_settings_window;
    std::function<void(std::string_view source)> request_quit;
};

}  // namespace trevale
