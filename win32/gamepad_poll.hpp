#pragma once

#include <cstdint>
#include <optional>

#include "core/gamepad.hpp"

namespace trevale {

// None when that controller is not connected, whatever the reason.
std::optional<GamepadState> read_xinput_state(std::uint32_t user_index);

inline std::optional<GamepadState> read_gamepad_state() {
    return read_xinput_state(0);
}

}  // namespace trevale
