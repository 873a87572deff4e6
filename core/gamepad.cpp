#include "core/gamepad.hpp"

#include <array>
#include <utility>

namespace trevale {
namespace {

// A stick's four inputs follow one another in the order of MoveDirection.
bool stick_points(DirectionMask stick, ControllerButton stick_up, ControllerButton input) {
    const auto direction =
        static_cast<MoveDirection>(std::to_underlying(input) - std::to_underlying(stick_up));
    return (stick & direction_bit(direction)) != 0;
}

}  // namespace

std::uint16_t button_bit(ControllerButton button) {
    static constexpr std::array<std::uint16_t, controller_buttons.size()> bits{
        0x1000, 0x2000, 0x4000, 0x8000,  // A, B, X, Y
        0x0100, 0x0200, 0,      0,       // shoulders, triggers
        0x0020, 0x0010, 0x0040, 0x0080,  // Back, Start, stick clicks
        0x0001, 0x0002, 0x0004, 0x0008,  // D-pad
    };
    return bits[std::to_underlying(button)];
}

bool GamepadState::is_button_down(ControllerButton button, DirectionMask left_stick,
                                  DirectionMask right_stick) const {
    using enum ControllerButton;
    if (button >= RightStickUp) return stick_points(right_stick, RightStickUp, button);
    if (button >= LeftStickUp) return stick_points(left_stick, LeftStickUp, button);
    if (button == Lt) return left_trigger > trigger_press_level;
    if (button == Rt) return right_trigger > trigger_press_level;
    return (buttons & button_bit(button)) != 0;
}

}  // namespace trevale
