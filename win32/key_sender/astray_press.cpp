#include "win32/key_sender/astray_press.hpp"

#include <array>
#include <atomic>
#include <optional>
#include <utility>

#include "base/clock.hpp"
#include "win32/desktop.hpp"

namespace trevale {
namespace {

// A note the hook never took, because the system skipped it, must not catch a later press of another
// program's.
constexpr std::uint32_t longest_hook_delay_ms = 1000;

// The window and the time in one word, so that the hook never pairs one press's window with another's
// time. Window handles are significant in their lower 32 bits; the milliseconds wrap after 49 days, and
// their difference is taken modulo that.
class PressNote {
public:
    void write(WindowId foreground) { word_ = (std::uint64_t{now_ms()} << 32) | low_bits(foreground); }

    void forget() { word_ = 0; }

    // The lower bits of the window that was in front, if the press is recent.
    std::optional<std::uint32_t> take() {
        const std::uint64_t word = word_.exchange(0);
        const auto foreground = static_cast<std::uint32_t>(word);
        const auto age = static_cast<std::uint32_t>(now_ms() - static_cast<std::uint32_t>(word >> 32));
        if (foreground == 0 || age > longest_hook_delay_ms) return std::nullopt;
        return foreground;
    }

    static std::uint32_t low_bits(WindowId window) {
        return static_cast<std::uint32_t>(std::to_underlying(window));
    }

private:
    static std::uint32_t now_ms() {
        return static_cast<std::uint32_t>(Clock::now().time_since_epoch() / 1ms);
    }

    std::atomic<std::uint64_t> word_{0};
};

// Keys by scan code, extended ones in the upper half; then the left and the right button.
constexpr std::size_t key_notes = 512;
constinit std::array<PressNote, key_notes + 2> notes{};

PressNote& key_note(std::uint16_t scan_code, bool extended) {
    return notes[(scan_code & 0xFFU) + (extended ? 256U : 0U)];
}

PressNote* button_note(bool left, bool right) {
    if (left) return &notes[key_notes];
    if (right) return &notes[key_notes + 1];
    return nullptr;
}

PressNote* button_note(MouseAction action) {
    return button_note(action == MouseAction::LeftDown, action == MouseAction::RightDown);
}

bool is_astray(PressNote& note) {
    const auto foreground = note.take();
    return foreground && PressNote::low_bits(foreground_window()) != *foreground;
}

}  // namespace

void note_injected_presses(std::span<const KeyInput> keys, WindowId foreground) {
    for (const KeyInput key : keys) {
        if (!key.key_up) key_note(key.scan_code, key.extended).write(foreground);
    }
}

void forget_injected_presses(std::span<const KeyInput> keys) {
    for (const KeyInput key : keys) {
        if (!key.key_up) key_note(key.scan_code, key.extended).forget();
    }
}

void note_injected_press(MouseAction action, WindowId foreground) {
    if (PressNote* note = button_note(action)) note->write(foreground);
}

void forget_injected_press(MouseAction action) {
    if (PressNote* note = button_note(action)) note->forget();
}

// A key without a scan code went by its virtual key alone, as the tap that masks Alt does, which must
// always pass.
bool is_astray_injected_key(InputMessage message, bool injected, std::uint16_t scan_code, bool extended) {
    const bool down = message == InputMessage::KeyDown || message == InputMessage::SysKeyDown;
    return injected && down && scan_code != 0 && is_astray(key_note(scan_code, extended));
}

bool is_astray_injected_button(InputMessage message, bool injected) {
    PressNote* note =
        button_note(message == InputMessage::LeftButtonDown, message == InputMessage::RightButtonDown);
    return injected && note != nullptr && is_astray(*note);
}

}  // namespace trevale
