#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/config/config.hpp"
#include "core/config/notices.hpp"
#include "core/window_info.hpp"

// What the settings page is sent, as results of commands and payloads of events. None is ever read back.
namespace trevale {

struct CalibrationResult;
struct ConfigSnapshot;
struct RotationTelemetry;

// What an edited configuration would be like if it were saved.
struct ConfigEvaluation {
    ModeReadiness simple_combo;
    ModeReadiness rotation_222;
    ModeReadiness rotation_15;
    std::vector<Notice> notices;
};
BOOST_DESCRIBE_STRUCT(ConfigEvaluation, (), (simple_combo, rotation_222, rotation_15, notices))

struct ImportedConfig {
    std::string path;
    Config config;
};
BOOST_DESCRIBE_STRUCT(ImportedConfig, (), (path, config))

struct AppInfo {
    std::string channel;
    bool nightly = false;
    std::string version;
};
BOOST_DESCRIBE_STRUCT(AppInfo, (), (channel, nightly, version))

// Readings taken one after another, not one consistent picture.
struct RuntimeStatus {
    TargetStatus target_status = TargetStatus::Missing;
    std::optional<ClientSize> client_size;
    bool controller_enabled = false;
    bool controller_connected = false;
    bool lure_active = false;
    bool calibrating = false;
    bool rotations_enabled = true;
    MacroMode active_mode = MacroMode::SimpleCombo;
    std::vector<Notice> notices;
    std::optional<std::string> startup_warning;
    std::string config_path;
    std::string logs_dir;
};
BOOST_DESCRIBE_STRUCT(RuntimeStatus, (),
                      (target_status, client_size, controller_enabled, controller_connected, lure_active,
                       calibrating, rotations_enabled, active_mode, notices, startup_warning, config_path,
                       logs_dir))

// The default stands for no controller.
struct LiveGamepadState {
    bool connected = false;
    std::int16_t lx = 0;
    std::int16_t ly = 0;
    std::int16_t rx = 0;
    std::int16_t ry = 0;
    std::uint8_t lt = 0;
    std::uint8_t rt = 0;
    std::vector<ControllerButton> pressed_buttons;  // never a stick's direction
};
BOOST_DESCRIBE_STRUCT(LiveGamepadState, (), (connected, lx, ly, rx, ry, lt, rt, pressed_buttons))

struct UpdatePendingPayload {
    std::string version;
    std::string channel;

    bool operator==(const UpdatePendingPayload&) const = default;
};
BOOST_DESCRIBE_STRUCT(UpdatePendingPayload, (), (version, channel))

struct UpdateCheckResult {
    bool available = false;
    std::string current_version;
    std::optional<std::string> latest_version;
    std::optional<std::string> notes;
    std::string channel;
    std::optional<std::string> detail;
};
BOOST_DESCRIBE_STRUCT(UpdateCheckResult, (),
                      (available, current_version, latest_version, notes, channel, detail))

// Compact JSON text, fields in declaration order. Defined for the types listed in payloads.cpp.
template <class Payload>
std::string to_json(const Payload& payload);

}  // namespace trevale
