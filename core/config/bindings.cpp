/*
 * Resolves what a controller input does in a given mode, and keeps the shortcut of each slot.
 * Lookups go through action_for_input, which tries the mode's map and then the global one, so
 * walking follows the same precedence as other bindings.
 */
#include "core/config/bindings.hpp"

namespace trevale {

const ControllerBindings& ModeBindings::of(MacroMode mode) const {
    if (mode == MacroMode::SimpleCombo) return simple_combo;
    // Every mode other than SimpleCombo and Rotation222 ends up here, so a new mode would silently
    // share the map of the 1,5 rotation.
    return mode == MacroMode::Rotation222 ? rotation_222 : rotation_15;
}

ControllerBindings default_global_actions() {
    using controller_action::Move;
    return {{ControllerButton::LeftStickUp, Move{MoveDirection::Up}},
            {ControllerButton::LeftStickDown, Move{MoveDirection::Down}},
            {ControllerButton::LeftStickLeft, Move{MoveDirection::Left}},
            {ControllerButton::LeftStickRight, Move{MoveDirection::Right}}};
}

const ControllerAction* BindingsConfig::action_for_input(MacroMode mode, ControllerButton input) const {
    for (const ControllerBindings* map : {&mode_actions.of(mode), &global_actions}) {
        // The pointer leads into the map itself and dangles once that entry is erased or the
        // configuration is destroyed.
        if (const auto found = map->find(input); found != map->end()) return &found->second;
    }
    return nullptr;
}

DirectionMask BindingsConfig::held_move_directions(MacroMode mode, const GamepadState& pad,
                                                   DirectionMask left_stick,
                                                   DirectionMask right_stick) const {
    DirectionMask held = 0;
    for (const ControllerButton input : controller_buttons) {
        if (!pad.is_button_down(input, left_stick, right_stick)) continue;
        // get_if accepts the null of an unbound input and returns null. A stick direction that the
        // mode binds to something else therefore adds no movement.
        if (const auto* move = std::get_if<controller_action::Move>(action_for_input(mode, input))) {
            held |= direction_bit(move->direction);
        }
    }
    return held;
}

std::vector<ControllerButton> BindingsConfig::simple_combo_buttons() const {
    std::vector<ControllerButton> buttons;
    // The result follows the order of the map's keys, not the order in which the player bound
    // them.
    for (const auto& [button, action] : mode_actions.simple_combo) {
        if (std::holds_alternative<controller_action::NormalCombo>(action)) buttons.push_back(button);
    }
    return buttons;
}

std::optional<Hotkey> BindingsConfig::hotkey(HotkeySlot slot) const {
    const auto found = hotkeys.find(slot);
    if (found == hotkeys.end()) return std::nullopt;
    return found->second;
}

void BindingsConfig::set_hotkey(HotkeySlot slot, std::optional<Hotkey> shortcut) {
    if (shortcut) {
        hotkeys.insert_or_assign(slot, *shortcut);
    } else {
        // An unset shortcut has no entry at all, which is what hotkey() relies on to return
        // nothing.
        hotkeys.erase(slot);
    }
}

}  // namespace trevale
