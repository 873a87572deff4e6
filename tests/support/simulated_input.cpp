// The native build's answers to win32/key_sender/injection.hpp and win32/gamepad_poll.hpp.
#include <array>
#include <utility>

#include "base/panic.hpp"
#include "core/keys.hpp"
#include "tests/support/desktop_state.hpp"
#include "win32/gamepad_poll.hpp"
#include "win32/key_sender/injection.hpp"

namespace trevale {
namespace {

using test::Desktop;
using test::LockedDesktop;
using Kind = test::SeenInput::Kind;
using Source = test::SeenInput::Source;

// A US keyboard, indexed by KeyCode. Only the extended flag tells the navigation keys from the keypad.
// clang-format off
constexpr std::array<std::uint8_t, key_count> scan_codes{
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,
    0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42, 0x43, 0x44, 0x57, 0x58,
    0x39, 0x0F, 0x1C, 0x01, 0x0E, 0x52, 0x53, 0x47, 0x4F, 0x49, 0x51,
    0x48, 0x50, 0x4B, 0x4D,
    0x0C, 0x0D, 0x1A, 0x1B, 0x27, 0x28, 0x33, 0x34, 0x35, 0x2B, 0x29,
    0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49,
};
// clang-format on

std::uint8_t virtual_key_of(KeyInput input) {
    if (input.virtual_key != 0) return input.virtual_key;
    for (std::uint8_t vk = 1; vk != 0; ++vk) {
        const bool is_navigation = (vk >= 0x21 && vk <= 0x28) || vk == 0x2D || vk == 0x2E;
        if (scan_code_of(vk) == input.scan_code && is_navigation == input.extended) return vk;
    }
    panic("no key has this scan code");
}

void set_member(auto& set, const auto& member, bool present) {
    if (present) {
        set.insert(member);
    } else {
        set.erase(member);
    }
}

void inject(Desktop& desktop, KeyInput input) {
    const std::uint8_t vk = virtual_key_of(input);
    desktop.keys_down[vk] = !input.key_up;
    set_member(desktop.injected_keys, vk, !input.key_up);
    desktop.deliver(Source::Injected, input.key_up ? Kind::KeyUp : Kind::KeyDown, test::virtual_key_name(vk));
}

void inject(Desktop& desktop, MouseInput input) {
    if (input.action == MouseAction::MoveOnVirtualDesktop) {
        desktop.cursor = {input.dx * test::screen.width / 65536, input.dy * test::screen.height / 65536};
        desktop.deliver(Source::Injected, Kind::Move, "move");
        return;
    }
    const bool left = input.action == MouseAction::LeftDown || input.action == MouseAction::LeftUp;
    const bool down = input.action == MouseAction::LeftDown || input.action == MouseAction::RightDown;
    const std::string name = left ? "click" : "right click";
    set_member(desktop.injected_buttons, name, down);
    desktop.deliver(Source::Injected, down ? Kind::ButtonDown : Kind::ButtonUp, name);
}

std::size_t inject_accepted(auto inputs) {
    const LockedDesktop desktop;
    const std::size_t accepted = desktop->accept(inputs.size());
    for (const auto input : inputs.first(accepted)) inject(*desktop, input);
    return accepted;
}

std::pair<Kind, std::string> describe(InputMessage message, std::uint8_t vk) {
    switch (message) {
        case InputMessage::KeyDown:
        case InputMessage::SysKeyDown: return {Kind::KeyDown, test::virtual_key_name(vk)};
        case InputMessage::KeyUp:
        case InputMessage::SysKeyUp: return {Kind::KeyUp, test::virtual_key_name(vk)};
        case InputMessage::LeftButtonDown: return {Kind::ButtonDown, "click"};
        case InputMessage::LeftButtonUp: return {Kind::ButtonUp, "click"};
        case InputMessage::RightButtonDown: return {Kind::ButtonDown, "right click"};
        case InputMessage::RightButtonUp: return {Kind::ButtonUp, "right click"};
        default: return {Kind::Move, "move"};
    }
}

}  // namespace

std::size_t send_inputs(std::span<const KeyInput> inputs) {
    return inject_accepted(inputs);
}

std::size_t send_inputs(std::span<const MouseInput> inputs) {
    return inject_accepted(inputs);
}

Win32Result<> post_input_message(WindowId window, InputMessage message, std::uint32_t wparam,
                                 std::int64_t lparam, const char* api) {
    const LockedDesktop desktop;
    test::SimulatedWindow* found = desktop->find(window);
    if (found == nullptr || desktop->accept(1) == 0) return win32_failure(Win32Error::Api{api, "recusado"});

    const auto vk = static_cast<std::uint8_t>(wparam);
    const auto [kind, name] = describe(message, vk);
    if (kind == Kind::KeyDown || kind == Kind::KeyUp)
        set_member(found->posted_keys, vk, kind == Kind::KeyDown);
    const Point point{static_cast<std::int16_t>(lparam), static_cast<std::int16_t>(lparam >> 16)};
    desktop->record.push_back({Clock::now() - desktop->record_start, window, Source::Posted, kind, name,
                               point, std::to_underlying(message), static_cast<std::uint32_t>(lparam)});
    return {};
}

std::uint16_t scan_code_of(std::uint8_t vk) {
    if (vk == vk_control) return 0x1D;
    if (vk == vk_alt) return 0x38;
    if (vk == vk_shift) return 0x2A;
    const auto key = vk_to_key_code(vk);
    return key ? scan_codes[std::to_underlying(*key)] : 0;
}

bool is_virtual_key_down(std::uint8_t vk) {
    return LockedDesktop()->keys_down[vk];
}

std::optional<GamepadState> read_xinput_state(std::uint32_t user_index) {
    const LockedDesktop desktop;
    ++desktop->pad_reads;
    return user_index == 0 ? desktop->pad : std::nullopt;
}

}  // namespace trevale
