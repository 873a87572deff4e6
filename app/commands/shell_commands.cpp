/*
 * Answers the page's questions about the program and the desktop: version, data folder, open
 * windows and the controller's live state. Each function makes its own short query and keeps
 * nothing between calls. Only the heartbeat leaves a trace, in the settings window's record.
 */
#include "app/commands/shell_commands.hpp"

#include <fmt/core.h>

#include "app/application_context.hpp"
#include "app/shell.hpp"
#include "win32/explorer.hpp"
#include "win32/gamepad_poll.hpp"
#include "win32/window_tracker/window_list.hpp"

namespace trevale {

AppInfo get_app_info(Shell& shell) {
    return {
        .channel = std::string(build_channel),
        .nightly = build_channel == enum_name(UpdateChannel::Nightly),
        .version = std::string(effective_app_version(shell)),
    };
}

void settings_heartbeat(Shell& shell, std::string_view window_label) {
    shell.settings_window.record_heartbeat(window_label);
}

Answer<> open_data_folder(Shell& shell) {
    const auto& folder = shell.paths.data_dir;
    const auto opened = open_folder_in_explorer(folder);
    if (opened) return {};
    return std::unexpected(
        fmt::format("não foi possível abrir a pasta '{}': {}", path_text(folder), to_string(opened.error())));
}

std::vector<WindowInfo> list_open_windows(Shell& /*shell*/) {
    return list_top_level_windows();
}

LiveGamepadState get_live_gamepad(Shell& /*shell*/) {
    const auto pad = read_gamepad_state();
    // No readable controller is not an error: the page gets a default state, and connected is set
    // to true only below.
    if (!pad) return {};
    LiveGamepadState state{
        .connected = true,
        .lx = pad->thumb_lx,
        .ly = pad->thumb_ly,
        .rx = pad->thumb_rx,
        .ry = pad->thumb_ry,
        .lt = pad->left_trigger,
        .rt = pad->right_trigger,
    };
    constexpr DirectionMask centred = 0;
    for (const auto button : controller_buttons) {
        // Both direction masks are passed as 0, so buttons are tested with the sticks taken as
        // centred. The real stick positions travel in lx to ry.
        if (pad->is_button_down(button, centred, centred)) state.pressed_buttons.push_back(button);
    }
    return state;
}

}  // namespace trevale
