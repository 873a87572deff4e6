#include "win32/key_sender/astray_press.hpp"

#include <array>
#include <atomic>
#include <optional>

#include "base/clock.hpp"
#include "win32/desktop.hpp"

namespace trevale {
namespace {

// A note the hook never took, because the system skipped it, must not catch a later press of another
// program's.
constexpr Duration longest_hook_delay = 1s;

class PressNote {
public:
    void write(WindowId foreground) {
        noted_at_ = Clock::now().time_since_epoch().count();
        foreground_ = foreground;
    }

    // The window that was in front, if the press is recent.
    std::optional<WindowId> take() {
        const WindowId foreground = foreground_.exchange(WindowId{});
        if (foreground == WindowId{}) return std::nullopt;
        const Instant noted_at{Duration{noted_at_.load()}};
        if (Clock::now() - noted_at > longest_hook_delay) return std::nullopt;
        return foreground;
    }

private:
    std::atomic<WindowId> foreground_{};
    std::atomic<Duration::rep> noted_at_{0};
};

// Keys by scan code, extended ones in the upper half; then the left and the right button.
constexpr std::size_t key_notes = 512;
constinit std::array<PressNote, key_notes + 2> notes{};

constexpr std::size_t key_slot(std::uint16_t scan_code, bool extended) {
    return (scan_code & 0xFFU) + (extended ? 256U : 0U);
}

std::optional<std::size_t> button_slot(bool left, bool right) {
    if (left) return key_notes;
    if (right) return key_notes + 1;
    return std::nullopt;
}

bool is_astray(PressNote& note) {
    const auto foreground = note.take();
    return foreground && foreground_window() != *foreground;
}

}  // namespace

void note_injected_presses(std::span<const KeyInput> keys, WindowId foreground) {
    for (const KeyInput key : keys) {
        if (!key.key_up) notes[key_slot(key.scan_code, key.extended)].write(foreground);
    }
}

void note_injected_press(MouseAction action, WindowId foreground) {
    const auto slot = button_slot(action == MouseAction::LeftDown, action == MouseAction::RightDown);
    if (slot) notes[*slot].write(foreground);
}

bool is_astray_injected_key(InputMessage message, std::uint16_t scan_code, bool extended) {
    if (message != InputMessage::KeyDown && message != InputMessage::SysKeyDown) return false;
    return is_astray(notes[key_slot(scan_code, extended)]);
}

bool is_astray_injected_button(InputMessage message) {
    const auto slot =
        button_slot(message == InputMessage::LeftButtonDown, message == InputMessage::RightButtonDown);
    return slot && is_astray(notes[*slot]);
}

}  // namespace trevale
