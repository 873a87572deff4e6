#pragma once

#include <optional>
#include <string>

#include "core/config/config.hpp"

namespace trevale {

// What the player presses for a rotation command: the controller buttons bound to it ("A, B ou X") while
// the controller is in use, else its shortcut. None when nothing is bound.
std::optional<std::string> next_action_input_label(const Config& config, MacroMode mode, bool use_controller);
std::optional<std::string> resync_input_label(const Config& config, MacroMode mode, bool use_controller);

}  // namespace trevale
