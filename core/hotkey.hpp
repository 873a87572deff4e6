#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/enum_names.hpp"
#include "core/keys.hpp"

namespace trevale {

// The left and right buttons belong to the game and can never be a shortcut.
enum class HotkeyMouseButton : std::uint8_t { Middle, XButton1, XButton2 };

using HotkeyTrigger = std::variant<KeyCode, HotkeyMouseButton>;

// A global shortcut.
struct Hotkey {
    Modifiers modifiers;
    HotkeyTrigger trigger;

    auto operator<=>(const Hotkey&) const = default;
};

// The named shortcuts, in the order they are looked up and listed.
enum class HotkeySlot : std::uint8_t { PrimaryAction, LureToggle, GuildDaily, CycleMode, Resync };

template <>
inline constexpr auto enum_names<HotkeySlot> =
    std::to_array<std::string_view>({"primary_action", "lure_toggle", "guild_daily", "cycle_mode", "resync"});

// Reads "Ctrl+F5" or "Alt+Mouse4". An empty text is an error.
std::expected<Hotkey, InputNameError> parse_hotkey(std::string_view text);
std::optional<HotkeyMouseButton> parse_hotkey_mouse_button(std::string_view text);

// The stored form, "Ctrl+XButton1".
std::string to_string(const HotkeyTrigger& trigger);
std::string to_string(const Hotkey& hotkey);

// The form for the player's eyes, "Ctrl+Mouse lateral 1".
std::string hotkey_label(const Hotkey& hotkey);

// The form of log fields.
std::string debug_text(const Hotkey& hotkey);

}  // namespace trevale
