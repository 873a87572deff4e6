/*
 * Finds the text that names the input for a rotation command. Both public functions use one
 * template and differ only in the action type they look for among the controller's buttons and in
 * the hotkey slot they fall back on.
 */
#include "app/engine/input_labels.hpp"

#include <string_view>
#include <vector>

namespace trevale {
namespace {

std::string join_alternatives(const std::vector<std::string_view>& labels) {
    std::string text;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // The last label gets " ou " and those between get a comma: two labels give "A ou B",
        // three give "A, B ou X", and a single one stands alone.
        if (i > 0) text += i + 1 == labels.size() ? " ou " : ", ";
        text += labels[i];
    }
    return text;
}

template <class Action>
std::optional<std::string> input_label(const BindingsConfig& bindings, MacroMode mode, bool use_controller,
                                       HotkeySlot slot) {
    if (use_controller) {
        std::vector<std::string_view> labels;
        for (const auto button : controller_buttons) {
            if (std::get_if<Action>(bindings.action_for_input(mode, button))) labels.push_back(label(button));
        }
        if (!labels.empty()) return join_alternatives(labels);
    }
    // Also reached while the controller is in use, if none of its buttons has the action in this
    // mode.
    if (const auto hotkey = bindings.hotkey(slot)) return hotkey_label(*hotkey);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> next_action_input_label(const Config& config, MacroMode mode,
                                                   bool use_controller) {
    return input_label<controller_action::NextRotationAction>(config.bindings, mode, use_controller,
                                                              HotkeySlot::PrimaryAction);
}

std::optional<std::string> resync_input_label(const Config& config, MacroMode mode, bool use_controller) {
    return input_label<controller_action::ResyncRotation>(config.bindings, mode, use_controller,
                                                          HotkeySlot::Resync);
}

}  // namespace trevale
