#pragma once

#include <cstdint>

#include "core/gamepad.hpp"

namespace trevale {

// One of eight directions, or none inside the dead zone. `latch` is the stick's previous direction: both
// the dead zone and a diagonal are left later than they are entered, so that a resting thumb cannot chatter.
DirectionMask stick_direction(DirectionMask latch, std::int16_t x, std::int16_t y, std::int16_t deadzone);

// The controller as 24 buttons that are up or down. A default one has nothing pressed.
struct PadSnapshot {
    GamepadState pad;  // its triggers are 0 or 255
    DirectionMask left_stick = 0;
    DirectionMask right_stick = 0;

    // The snapshot that follows this one.
    PadSnapshot after(GamepadState raw, std::int16_t deadzone) const;

    bool is_down(ControllerButton button) const {
        return pad.is_button_down(button, left_stick, right_stick);
    }
};

}  // namespace trevale
