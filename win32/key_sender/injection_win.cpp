/*
 * Translates the program's key and mouse records into the system's and sends them in a single
 * call. Posted messages take a separate path that goes to one window's queue and leaves the
 * keyboard state alone.
 */
#include "win32/key_sender/injection.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include <windows.h>

#include "win32/window_id_win.hpp"

namespace trevale {
namespace {

INPUT to_record(KeyInput key) {
    INPUT record{};
    record.type = INPUT_KEYBOARD;
    record.ki.wScan = key.scan_code;
    record.ki.wVk = key.virtual_key;
    // With the scan code flag the system ignores the virtual key, so a key that goes by its
    // virtual key must leave the flag out.
    record.ki.dwFlags = key.virtual_key != 0 ? 0 : KEYEVENTF_SCANCODE;
    if (key.extended) record.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    if (key.key_up) record.ki.dwFlags |= KEYEVENTF_KEYUP;
    return record;
}

INPUT to_record(MouseInput mouse) {
    INPUT record{};
    record.type = INPUT_MOUSE;
    record.mi.dx = mouse.dx;
    record.mi.dy = mouse.dy;
    record.mi.dwFlags = std::to_underlying(mouse.action);
    return record;
}

template <class Input>
std::size_t send_records(std::span<const Input> inputs) {
    std::array<INPUT, max_inputs_per_call> records{};
    // Inputs beyond the fourth are not sent, and the smaller result tells the caller so.
    const std::size_t count = std::min(inputs.size(), records.size());
    for (std::size_t i = 0; i < count; ++i) records[i] = to_record(inputs[i]);
    return SendInput(static_cast<UINT>(count), records.data(), sizeof(INPUT));
}

}  // namespace

std::size_t send_inputs(std::span<const KeyInput> inputs) {
    return send_records(inputs);
}

std::size_t send_inputs(std::span<const MouseInput> inputs) {
    return send_records(inputs);
}

Win32Result<> post_input_message(WindowId window, InputMessage message, std::uint32_t wparam,
                                 std::int64_t lparam, const char* api) {
    // Success means that the message was queued, not that the window has handled it.
    if (PostMessageW(to_hwnd(window), std::to_underlying(message), wparam, lparam) != FALSE) return {};
    return last_api_failure(api);
}

std::uint16_t scan_code_of(std::uint8_t vk) {
    // Gives 0 for a key that has no scan code.
    return static_cast<std::uint16_t>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
}

bool is_virtual_key_down(std::uint8_t vk) {
    // The top bit of the 16-bit result means down, which makes the number negative.
    return GetAsyncKeyState(vk) < 0;
}

}  // namespace trevale
