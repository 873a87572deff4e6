#pragma once

#include <map>
#include <optional>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/config/controller_action.hpp"
#include "core/config/general.hpp"
#include "core/controller_button.hpp"
#include "core/gamepad.hpp"
#include "core/hotkey.hpp"

namespace trevale {

using ControllerBindings = std::map<ControllerButton, ControllerAction>;
using HotkeyBindings = std::map<HotkeySlot, Hotkey>;

// Whether some input is bound to an action of this kind.
template <class Action>
bool binds(const ControllerBindings& bindings) {
    for (const auto& [button, action] : bindings) {
        if (std::holds_alternative<Action>(action)) return true;
    }
    return false;
}

struct ModeBindings {
    ControllerBindings simple_combo;
    ControllerBindings rotation_222;
    ControllerBindings rotation_15;

    const ControllerBindings& of(MacroMode mode) const;

    bool operator==(const ModeBindings&) const = default;
};
BOOST_DESCRIBE_STRUCT(ModeBindings, (), (simple_combo, rotation_222, rotation_15))

// The left stick walks.
ControllerBindings default_global_actions();

struct BindingsConfig {
    ControllerBindings global_actions = default_global_actions();
    ModeBindings mode_actions;
    HotkeyBindings hotkeys;

    // The mode's own binding hides the global one. Null when the input is unbound.
    const ControllerAction* action_for_input(MacroMode mode, ControllerButton input) const;

    // The directions of all held inputs that are bound to a move; opposite ones may both be set.
    DirectionMask held_move_directions(MacroMode mode, const GamepadState& pad, DirectionMask left_stick,
                                       DirectionMask right_stick) const;

    // The inputs that the simple combo's own map binds to the combo.
    std::vector<ControllerButton> simple_combo_buttons() const;

    std::optional<Hotkey> hotkey(HotkeySlot slot) const;
    std::optional<Hotkey> primary_action_hotkey() const { return hotkey(HotkeySlot::PrimaryAction); }
    void set_hotkey(HotkeySlot slot, std::optional<Hotkey> shortcut);

    bool operator==(const BindingsConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(BindingsConfig, (), (global_actions, mode_actions, hotkeys))

}  // namespace trevale
