/*
 * Decides for each keyboard and mouse event whether it is swallowed or passed on. A new press goes
 * to on_key_down or on_button_down, which offer it to a running capture or look it up in the
 * shared hotkey table, and it is swallowed only if its event entered the channel. Bitsets remember
 * how presses were treated, so that the release can be treated to match.
 */
#include "win32/hooks/hook_filter.hpp"

#include <optional>
#include <utility>

#include "win32/key_sender/keyboard.hpp"
#include "win32/key_state.hpp"

namespace trevale {
namespace {

std::optional<HotkeyMouseButton> hotkey_button(InputMessage message, std::uint32_t mouse_data) {
    if (message == InputMessage::MiddleButtonDown || message == InputMessage::MiddleButtonUp) {
        return HotkeyMouseButton::Middle;
    }
    if (message != InputMessage::XButtonDown && message != InputMessage::XButtonUp) return std::nullopt;
    // The high word names the extra button: 0x00020000 gives 2, which is XButton2.
    switch (mouse_data >> 16) {
        case 1: return HotkeyMouseButton::XButton1;
        case 2: return HotkeyMouseButton::XButton2;
        default: return std::nullopt;
    }
}

// Reading the bit also clears it, so a second release without a new press finds nothing owed and
// passes.
template <std::size_t Size>
bool take_bit(std::bitset<Size>& bits, std::size_t position) {
    const bool was_set = bits[position];
    bits[position] = false;
    return was_set;
}

}  // namespace

bool HookFilter::filter_keyboard_hook_event(InputMessage message, std::uint32_t vk, bool injected) {
    // The size check keeps vk a valid index for the bitsets. Modifiers pass untouched and are read
    // as a snapshot when another key or button goes down.
    if (injected || is_modifier_key(vk) || vk >= swallowed_keys_.size() || deciding_) return false;
    if (message == InputMessage::KeyUp || message == InputMessage::SysKeyUp) {
        // Both records must be cleared, whatever the answer. A key whose first press passed and
        // whose repeat was swallowed has both bits set, and its key-up passes because the window
        // in front saw it go down.
        const bool seen_down = take_bit(passed_keys_, vk);
        return take_bit(swallowed_keys_, vk) && !seen_down;
    }
    if (message != InputMessage::KeyDown && message != InputMessage::SysKeyDown) return false;

    // Before the focus is looked at: a repeat that passed would stick, since its key-up will not.
    if (swallowed_keys_[vk]) return true;

    deciding_ = true;
    const bool swallow = on_key_down(static_cast<std::uint8_t>(vk));
    deciding_ = false;
    (swallow ? swallowed_keys_ : passed_keys_).set(vk);
    return swallow;
}

bool HookFilter::filter_mouse_hook_event(InputMessage message, std::uint32_t mouse_data) {
    const auto button = hotkey_button(message, mouse_data);
    if (!button || deciding_) return false;
    const std::size_t bit = std::to_underlying(*button);
    if (message == InputMessage::MiddleButtonUp || message == InputMessage::XButtonUp) {
        return take_bit(swallowed_buttons_, bit);
    }

    deciding_ = true;
    const bool swallow = on_button_down(*button);
    deciding_ = false;
    // Assigning instead of setting also clears a bit left over from a release that was missed.
    swallowed_buttons_[bit] = swallow;
    return swallow;
}

bool HookFilter::on_key_down(std::uint8_t vk) {
    const auto key = vk_to_key_code(vk);
    // Capture comes before the focus check, so it works in front of any window. A key without a
    // key code passes.
    if (shared_.capture_active) return key && capture_key(*key);

    const std::uint64_t focus_word = observe_focus();
    // With a focus word of 0 no shortcut fires. The focus is observed even during calibration, so
    // a change still clears the old records.
    if (focus_word == 0 || shared_.calibration_active) return false;
    // Keys that no shortcut uses leave here, before the modifiers are read.
    if (!key || !shared_.hotkeys.is_bound(*key)) return false;
    const Modifiers modifiers = modifier_snapshot();
    const auto event = shared_.hotkeys.lookup_hotkey({modifiers, *key}, focus_word);
    if (!event || !report(*event)) return false;
    // The game has seen Alt go down, and would otherwise see it come up with nothing between.
    if (modifiers.alt) mask_alt_release();
    return true;
}

bool HookFilter::on_button_down(HotkeyMouseButton button) {
    const Modifiers modifiers = modifier_snapshot();
    if (shared_.capture_active) return capture(HookCaptured{{modifiers, button}});
    if (shared_.calibration_active) return false;

    const std::uint64_t focus_word = observe_focus();
    if (focus_word == 0) return false;
    auto event = shared_.hotkeys.lookup_hotkey({modifiers, button}, focus_word);
    // Players hold modifiers for the game, and a bare side button should fire all the same.
    if (!event && !modifiers.is_empty()) event = shared_.hotkeys.lookup_hotkey({{}, button}, focus_word);
    if (!event || !report(*event)) return false;
    if (modifiers.alt) mask_alt_release();
    return true;
}

bool HookFilter::capture_key(KeyCode key) {
    const Modifiers modifiers = modifier_snapshot();
    // Closing and switching windows must go on working.
    if (modifiers.alt && (key == KeyCode::F4 || key == KeyCode::Tab)) return false;
    // Escape cancels only when bare; Ctrl+Escape is captured like any other hotkey.
    if (key == KeyCode::Escape && modifiers.is_empty()) return capture(HookCaptureCancelled{});
    return capture(HookCaptured{{modifiers, key}});
}

bool HookFilter::capture(const HookEvent& event) {
    // If the channel refuses the event, capture stays on and the next press tries again.
    if (!report(event)) return false;
    shared_.capture_active = false;
    return true;
}

// A refused event is counted and returns false, so the press reaches the window in front instead
// of vanishing without effect.
bool HookFilter::report(const HookEvent& event) {
    if (shared_.events.try_send(event)) return true;
    ++shared_.dropped_events;
    return false;
}

// A key-up can be missed while another window is in front, so a change of focus forgets what is owed.
std::uint64_t HookFilter::observe_focus() {
    const std::uint64_t focus_word = shared_.focus_word;
    if (std::exchange(last_focus_word_, focus_word) != focus_word) {
        swallowed_keys_.reset();
        swallowed_buttons_.reset();
    }
    return focus_word;
}

}  // namespace trevale
