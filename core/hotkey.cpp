/*
 * Converts global shortcuts between text and Hotkey. Parsing cuts off the modifiers, then tries
 * the rest as a mouse button and after that as a key. Printing goes the other way, with
 * mouse_button_of choosing between the table here and the key functions; the stored, shown and
 * logged forms of a button each take their own column.
 */
#include "core/hotkey.hpp"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "base/text.hpp"
#include "core/input_alias.hpp"

namespace trevale {
namespace {

struct MouseButtonFacts {
    std::string_view name;
    std::string_view label;
    std::string_view enumerator;
    InputAliases aliases;
};

// Indexed by HotkeyMouseButton.
constexpr auto mouse_buttons = std::to_array<MouseButtonFacts>({
    {"MButton", "botão do meio", "Middle", {"middle", "mousemiddle"}},
    {"XButton1", "Mouse lateral 1", "XButton1", {"x1", "mouse4"}},
    {"XButton2", "Mouse lateral 2", "XButton2", {"x2", "mouse5"}},
});

// Null when the trigger is a key.
const MouseButtonFacts* mouse_button_of(const HotkeyTrigger& trigger) {
    const auto* button = std::get_if<HotkeyMouseButton>(&trigger);
    return button != nullptr ? &mouse_buttons[std::to_underlying(*button)] : nullptr;
}

std::unexpected<InputNameError> invalid_hotkey(std::string_view text) {
    return std::unexpected(InputNameError{InputNameError::Kind::InvalidHotkey, std::string(trim(text))});
}

}  // namespace

std::optional<HotkeyMouseButton> parse_hotkey_mouse_button(std::string_view text) {
    return find_input<HotkeyMouseButton>(mouse_buttons, text);
}

std::expected<Hotkey, InputNameError> parse_hotkey(std::string_view text) {
    const auto parts = split_modifiers(text);
    // "Foo+F5" fails here and the error carries the whole text; "Ctrl+Foo" gets past and is
    // reported below as just "Foo".
    if (!parts) return invalid_hotkey(text);
    // The two tables share no spelling today. One added to both would go to the mouse button,
    // which is tried first.
    if (const auto button = parse_hotkey_mouse_button(parts->name)) return Hotkey{parts->modifiers, *button};
    if (const auto key = parse_key_name(parts->name)) return Hotkey{parts->modifiers, *key};
    return invalid_hotkey(parts->name);
}

std::string to_string(const HotkeyTrigger& trigger) {
    if (const auto* button = mouse_button_of(trigger)) return std::string(button->name);
    // The variant has two alternatives, so a null button means that it holds a KeyCode and
    // std::get does not throw.
    return to_string(std::get<KeyCode>(trigger));
}

std::string to_string(const Hotkey& hotkey) {
    return to_string(hotkey.modifiers) + to_string(hotkey.trigger);
}

std::string hotkey_label(const Hotkey& hotkey) {
    const auto* button = mouse_button_of(hotkey.trigger);
    return button != nullptr ? to_string(hotkey.modifiers).append(button->label) : to_string(hotkey);
}

std::string debug_text(const Hotkey& hotkey) {
    const auto* button = mouse_button_of(hotkey.trigger);
    // The log names the enumerator, so the button stored as "MButton" appears as Mouse(Middle).
    const std::string trigger = button != nullptr
                                    ? fmt::format("Mouse({})", button->enumerator)
                                    : fmt::format("Key({})", debug_text(std::get<KeyCode>(hotkey.trigger)));
    return fmt::format("Hotkey {{ modifiers: {}, trigger: {} }}", debug_text(hotkey.modifiers), trigger);
}

}  // namespace trevale
