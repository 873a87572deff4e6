#pragma once

#include <atomic>
#include <bitset>
#include <cstdint>

#include "base/channel.hpp"
#include "win32/hooks/hook_event.hpp"
#include "win32/hooks/hotkey_table.hpp"
#include "win32/input_codes.hpp"

namespace trevale {

// What the hook thread shares with the rest of the program.
struct HookShared {
    const std::atomic<std::uint64_t>& focus_word;
    Sender<HookEvent> events;
    HotkeyTable hotkeys{};
    std::atomic<std::uint64_t> dropped_events{0};
    std::atomic<bool> capture_active{false};
    std::atomic<bool> calibration_active{false};
};

// Decides, on the hook thread, which events to swallow. Every key and click of the desktop waits for it,
// so it never allocates and never waits.
class HookFilter {
public:
    explicit HookFilter(HookShared& shared) : shared_(shared) {}

    // True swallows the event.
    bool filter_keyboard_hook_event(InputMessage message, std::uint32_t vk, bool injected);
    bool filter_mouse_hook_event(InputMessage message, std::uint32_t mouse_data);

private:
    bool on_key_down(std::uint8_t vk);
    bool on_button_down(HotkeyMouseButton button);
    bool capture_key(KeyCode key);
    bool capture(const HookEvent& event);
    bool report(const HookEvent& event);
    std::uint64_t observe_focus();

    HookShared& shared_;
    // Whose key-down was swallowed, so that the repeats and the key-up must be too.
    std::bitset<256> swallowed_keys_;
    std::bitset<3> swallowed_buttons_;
    // Whose key-down went through. A repeat may still become a shortcut, but then the key-up has to pass.
    std::bitset<256> passed_keys_;
    std::uint64_t last_focus_word_ = 0;
    // Reading the key state can let the system call the hook again.
    bool deciding_ = false;
};

}  // namespace trevale
