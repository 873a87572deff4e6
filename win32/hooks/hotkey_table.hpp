#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>

#include "core/config/bindings.hpp"
#include "core/config/composite_action.hpp"
#include "win32/hooks/hook_event.hpp"

namespace trevale {

// The shortcuts in force. A look-up takes no lock, so one that runs during a change may see a mix of old
// and new entries.
class HotkeyTable {
public:
    void set_actions(const HotkeyBindings& hotkeys);
    void set_composites(std::span<const CompositeHotkey> hotkeys);

    // Whether some shortcut uses the key, with whatever modifiers.
    bool is_bound(KeyCode key) const;

    // The named shortcuts come first. The modifiers must match exactly.
    std::optional<HookEvent> lookup_hotkey(const Hotkey& hotkey, std::uint64_t focus_word) const;

private:
    // A hotkey packed into one atomic word; 0 is none.
    using HotkeyCode = std::uint32_t;

    // One word, so that a shortcut is never seen beside another composite's id.
    struct alignas(std::uint64_t) CompositeEntry {
        HotkeyCode code;
        std::uint32_t id;
    };

    void recompute_bound_keys();

    std::mutex setters_;
    std::array<std::atomic<HotkeyCode>, enum_names<HotkeySlot>.size()> actions_{};
    std::array<std::atomic<CompositeEntry>, max_composite_actions> composites_{};
    std::array<std::atomic<bool>, key_count> bound_keys_{};
};

}  // namespace trevale
