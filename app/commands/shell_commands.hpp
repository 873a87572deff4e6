#pragma once

#include <string_view>
#include <vector>

#include "app/commands/command.hpp"
#include "app/json/payloads.hpp"

// The commands about the program itself and the desktop around it.
namespace trevale {

AppInfo get_app_info(Shell& shell);
void settings_heartbeat(Shell& shell, std::string_view window_label);
Answer<> open_data_folder(Shell& shell);

// The windows that the player may pick as the game.
std::vector<WindowInfo> list_open_windows(Shell& shell);

// Reads the controller itself, so it also works while the engine ignores it.
LiveGamepadState get_live_gamepad(Shell& shell);

}  // namespace trevale
