#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/hotkey.hpp"

namespace trevale {

// A named shortcut whose key the game also uses. The hook swallows it, so the game never gets the press.
struct HotkeyConflict {
    Hotkey hotkey;
    HotkeySlot slot = HotkeySlot::PrimaryAction;
    std::vector<std::string> labels;  // the settings that send this key to the game

    bool operator==(const HotkeyConflict&) const = default;
};

// The same for the shortcut of a composite action.
struct CompositeHotkeyConflict {
    std::string name;
    std::uint32_t id = 0;
    Hotkey hotkey;
    std::vector<std::string> labels;

    bool operator==(const CompositeHotkeyConflict&) const = default;
};

}  // namespace trevale
