#pragma once

#include <cstdint>

// The system's numbers for the input that portable code posts or filters.
namespace trevale {

enum class InputMessage : std::uint32_t {
    KeyDown = 0x100,
    KeyUp = 0x101,
    SysKeyDown = 0x104,
    SysKeyUp = 0x105,
    MouseMove = 0x200,
    LeftButtonDown = 0x201,
    LeftButtonUp = 0x202,
    RightButtonDown = 0x204,
    RightButtonUp = 0x205,
    MiddleButtonDown = 0x207,
    MiddleButtonUp = 0x208,
    XButtonDown = 0x20B,
    XButtonUp = 0x20C,
};

inline constexpr std::uint8_t vk_shift = 0x10;
inline constexpr std::uint8_t vk_control = 0x11;
inline constexpr std::uint8_t vk_alt = 0x12;
inline constexpr std::uint8_t vk_left_shift = 0xA0;
inline constexpr std::uint8_t vk_right_alt = 0xA5;
// Windows gives this key no meaning, so pressing it changes nothing but the system's idea that Alt was
// pressed alone.
inline constexpr std::uint8_t vk_unassigned = 0xE8;

// The Windows keys do not count.
constexpr bool is_modifier_key(std::uint32_t vk) {
    return (vk >= vk_shift && vk <= vk_alt) || (vk >= vk_left_shift && vk <= vk_right_alt);
}

}  // namespace trevale
