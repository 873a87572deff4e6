#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/window_info.hpp"
#include "win32/error.hpp"
#include "win32/input_codes.hpp"

// The system calls through which all input leaves the program.
namespace trevale {

struct KeyInput {
    std::uint16_t scan_code = 0;
    bool extended = false;
    bool key_up = false;
    // Set for a key that has no scan code, which then goes by its virtual key.
    std::uint8_t virtual_key = 0;
};

// The values are the system's flags.
enum class MouseAction : std::uint32_t {
    LeftDown = 0x0002,
    LeftUp = 0x0004,
    RightDown = 0x0008,
    RightUp = 0x0010,
    MoveOnVirtualDesktop = 0xE001,
};

struct MouseInput {
    MouseAction action{};
    std::int32_t dx = 0;  // a move's position, 0 to 65535 across the virtual desktop
    std::int32_t dy = 0;
};

inline constexpr std::size_t max_inputs_per_call = 4;

// Each is one system call, so nothing comes between the records. The result is how many were accepted.
std::size_t send_inputs(std::span<const KeyInput> inputs);
std::size_t send_inputs(std::span<const MouseInput> inputs);

// `api` names the call in the error.
Win32Result<> post_input_message(WindowId window, InputMessage message, std::uint32_t wparam,
                                 std::int64_t lparam, const char* api);

std::uint16_t scan_code_of(std::uint8_t vk);
bool is_virtual_key_down(std::uint8_t vk);

}  // namespace trevale
