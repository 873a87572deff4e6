#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "core/input_name_error.hpp"

namespace trevale {

// The controller's logical inputs: triggers and stick directions count as buttons.
// clang-format off
enum class ControllerButton : std::uint8_t {
    A, B, X, Y, Lb, Rb, Lt, Rt, Back, Start, Ls, Rs,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    LeftStickUp, LeftStickDown, LeftStickLeft, LeftStickRight,
    RightStickUp, RightStickDown, RightStickLeft, RightStickRight,
};
// clang-format on

// Every input, in ascending order.
inline constexpr auto controller_buttons = [] {
    std::array<ControllerButton, static_cast<std::size_t>(ControllerButton::RightStickRight) + 1> buttons{};
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i] = static_cast<ControllerButton>(i);
    return buttons;
}();

// The stored name, "DpadUp".
std::string_view name(ControllerButton button);
std::string to_string(ControllerButton button);

// The text for the player's eyes, "D-pad cima".
std::string_view label(ControllerButton button);

// The form of log fields, which is the enumerator: "Lb" where the name is "LB".
std::string debug_text(ControllerButton button);

// Accepts an input's name or alias, trimmed and in any ASCII letter case.
std::expected<ControllerButton, InputNameError> parse_controller_button(std::string_view text);

}  // namespace trevale
