/*
 * Turns a raw pad reading into steady values: triggers become 0 or 255, and each stick becomes one
 * of eight directions or none. The thresholds depend on the snapshot before, so readings must be
 * passed through `after` in order.
 */
#include "app/engine/input_loop/pad_reading.hpp"

#include <algorithm>
#include <cstdlib>

namespace trevale {
namespace {

constexpr std::uint8_t trigger_release_level = 50;

// Releasing later than pressing keeps a half-pulled trigger from chattering.
constexpr std::uint8_t latched_trigger(std::uint8_t value, std::uint8_t previous) {
    // `previous` is already latched, so anything but 0 means pulled. A pulled trigger stays so at
    // 51 and lets go at 50.
    return value > (previous != 0 ? trigger_release_level : trigger_press_level) ? 255 : 0;
}

}  // namespace

DirectionMask stick_direction(DirectionMask latch, std::int16_t x, std::int16_t y, std::int16_t deadzone) {
    // Widened first, because 32768 does not fit in 16 bits and two such squares add up to 2^31,
    // too much for a signed 32-bit sum.
    const std::int64_t across = std::abs(std::int64_t{x});
    const std::int64_t along = std::abs(std::int64_t{y});
    const std::int64_t press_radius = std::max<std::int64_t>(deadzone, 0);
    // A stick in use keeps its direction down to 80% of the dead zone, rounded: with 8000 it is
    // let go at 6400.
    const std::int64_t radius = latch != 0 ? (press_radius * 8 + 5) / 10 : press_radius;
    if (across * across + along * along <= radius * radius) return 0;

    const DirectionMask vertical = direction_bit(y > 0 ? MoveDirection::Up : MoveDirection::Down);
    const DirectionMask horizontal = direction_bit(x > 0 ? MoveDirection::Right : MoveDirection::Left);
    const DirectionMask diagonal = vertical | horizontal;
    // With a major part of 10000, a diagonal is entered above 5000 on the minor one and kept while
    // that stays above 4140. A part of 0 never makes a diagonal, so the side picked for it above
    // does not matter.
    const auto [minor, major] = std::minmax(across, along);
    // 0.414 is the tangent of 22.5 degrees, half-way between an axis and a diagonal.
    const bool is_diagonal = latch == diagonal ? 1000 * minor > 414 * major : 2 * minor > major;
    if (is_diagonal) return diagonal;
    return across < along ? vertical : horizontal;
}

PadSnapshot PadSnapshot::after(GamepadState raw, std::int16_t deadzone) const {
    raw.left_trigger = latched_trigger(raw.left_trigger, pad.left_trigger);
    raw.right_trigger = latched_trigger(raw.right_trigger, pad.right_trigger);
    return {raw, stick_direction(left_stick, raw.thumb_lx, raw.thumb_ly, deadzone),
            stick_direction(right_stick, raw.thumb_rx, raw.thumb_ry, deadzone)};
}

}  // namespace trevale
