/*
 * Defines the values that the hook filter sends over its channel for a press it swallows: a
 * shortcut that fired, or the outcome of a capture.
 */
#pragma once

#include <cstdint>
#include <variant>

#include "core/hotkey.hpp"

namespace trevale {

// `focus_word` is the tracker's focus word at the key-down.
struct HookAction {
    HotkeySlot slot{};
    std::uint64_t focus_word = 0;

    bool operator==(const HookAction&) const = default;
};

struct HookComposite {
    // Not 0 in a reported event, because the look-up skips entries with that id.
    std::uint32_t id = 0;
    std::uint64_t focus_word = 0;

    bool operator==(const HookComposite&) const = default;
};

struct HookCaptured {
    Hotkey hotkey;

    bool operator==(const HookCaptured&) const = default;
};

struct HookCaptureCancelled {
    bool operator==(const HookCaptureCancelled&) const = default;
};

using HookEvent = std::variant<HookAction, HookComposite, HookCaptured, HookCaptureCancelled>;

}  // namespace trevale
