#pragma once

#include <cstdint>

#include "core/controller_button.hpp"
#include "core/enum_names.hpp"

namespace trevale {

enum class MoveDirection : std::uint8_t { Up, Down, Left, Right };

template <>
inline constexpr auto enum_names<MoveDirection> =
    std::to_array<std::string_view>({"up", "down", "left", "right"});

// A set of directions, one bit each in the order of MoveDirection.
using DirectionMask = std::uint8_t;

constexpr DirectionMask direction_bit(MoveDirection direction) {
    return static_cast<DirectionMask>(1U << static_cast<unsigned>(direction));
}

// A trigger counts as down above this level.
inline constexpr std::uint8_t trigger_press_level = 100;

// The input's bit in GamepadState::buttons; 0 for triggers and stick directions, which have none.
std::uint16_t button_bit(ControllerButton button);

// One raw reading of the controller, as XInput reports it.
struct GamepadState {
    std::uint32_t packet_number = 0;
    std::uint16_t buttons = 0;
    std::uint8_t left_trigger = 0;
    std::uint8_t right_trigger = 0;
    std::int16_t thumb_lx = 0;
    std::int16_t thumb_ly = 0;
    std::int16_t thumb_rx = 0;
    std::int16_t thumb_ry = 0;

    // The stick directions come from the caller, who applies the dead zone; the axes are not read here.
    bool is_button_down(ControllerButton button, DirectionMask left_stick, DirectionMask right_stick) const;

    bool operator==(const GamepadState&) const = default;
};

}  // namespace trevale
