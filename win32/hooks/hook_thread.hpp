#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

#include "base/channel.hpp"
#include "core/config/bindings.hpp"
#include "core/config/composite_action.hpp"
#include "win32/error.hpp"
#include "win32/hooks/hook_event.hpp"

namespace trevale {

// Watches the keyboard and the mouse, system-wide, on the thread "trevale-global-hooks". A shortcut pressed
// while the game is in front is swallowed and reported. Any thread may call any of these.
class HookThread {
public:
    // `focus_word` is the window tracker's, and must outlive the hooks.
    static Win32Result<std::unique_ptr<HookThread>> spawn(const std::atomic<std::uint64_t>& focus_word,
                                                          const HotkeyBindings& hotkeys,
                                                          Sender<HookEvent> events);
    ~HookThread();

    void set_action_hotkeys(const HotkeyBindings& hotkeys);
    // Only the first sixteen count.
    void set_composite_hotkeys(std::span<const CompositeHotkey> hotkeys);

    // The next key or extra mouse button is reported as `HookCaptured`, whatever window is in front.
    void begin_capture();
    void end_capture();

    // While set, shortcuts pass like any other key.
    void set_calibration_active(bool active);

    // How many events found the channel full since the last call.
    std::uint64_t take_dropped_events();

private:
    struct State;
    explicit HookThread(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

}  // namespace trevale
