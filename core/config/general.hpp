/*
 * Holds the general settings and the update settings, which Boost.Describe lists member by member
 * and which compare the same way. Each enum here has a table of names in enumerator order, and the
 * mode has a second table with the text for the player.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include <boost/describe/class.hpp>

#include "core/enum_names.hpp"
#include "core/geometry.hpp"

namespace trevale {

// In the order of the mode-cycle shortcut.
enum class MacroMode : std::uint8_t { SimpleCombo, Rotation222, Rotation15 };

// One entry for each mode, in enumerator order; a mode that is added or moved needs the same
// change here and in label().
template <>
inline constexpr auto enum_names<MacroMode> =
    std::to_array<std::string_view>({"simple_combo", "rotation_222", "rotation_15"});

// The text for the player's eyes.
constexpr std::string_view label(MacroMode mode) {
    // The mode's value is the index and is not checked: Rotation15 is 2 and picks the third text.
    constexpr std::array<std::string_view, 3> labels{"Combo Simples", "Rotação 2-2-2", "Rotação 1,5"};
    return labels[static_cast<std::size_t>(mode)];
}

struct GeneralConfig {
    bool use_controller = true;
    std::int16_t deadzone_move = 20000;  // of both sticks, in raw axis units
    Point panel_pos{210, 30};            // of the heads-up display
    bool hud_expanded = false;
    MacroMode active_mode = MacroMode::SimpleCombo;

    bool operator==(const GeneralConfig&) const = default;
};
// The member list is kept by hand, so a new field stays unseen by code that walks the description
// until it is added here.
BOOST_DESCRIBE_STRUCT(GeneralConfig, (),
                      (use_controller, deadzone_move, panel_pos, hud_expanded, active_mode))

enum class UpdateChannel : std::uint8_t { Stable, Nightly };

template <>
inline constexpr auto enum_names<UpdateChannel> = std::to_array<std::string_view>({"stable", "nightly"});

struct UpdatesConfig {
    bool auto_check_enabled = true;
    bool auto_install_on_startup = false;
    UpdateChannel channel = UpdateChannel::Stable;

    bool operator==(const UpdatesConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(UpdatesConfig, (), (auto_check_enabled, auto_install_on_startup, channel))

}  // namespace trevale
