/*
 * Answers questions about a controller input from one table: its stored name, its label, its log
 * form and the way back from text. An enumerator's value is the index of its row, so the look-ups
 * are plain array reads without a bounds check, and parsing turns the index of the matching row
 * back into the enumerator.
 */
#include "core/controller_button.hpp"

#include <utility>

#include "base/text.hpp"
#include "core/input_alias.hpp"

namespace trevale {
namespace {

struct ButtonFacts {
    std::string_view name;
    InputAliases aliases{};
    // A row without a label of its own shows its name, as LB does. The default reads name, which
    // therefore has to be declared first.
    std::string_view label = name;
};

// Indexed by ControllerButton.
constexpr auto buttons = std::to_array<ButtonFacts>({
    {"A"},
    {"B"},
    {"X"},
    {"Y"},
    {"LB", {"leftshoulder"}},
    {"RB", {"rightshoulder"}},
    {"LT", {"lefttrigger"}},
    {"RT", {"righttrigger"}},
    {"Back", {"view"}},
    {"Start", {"menu"}},
    {"LS", {"l3", "leftthumb"}},
    {"RS", {"r3", "rightthumb"}},
    {"DpadUp", {"up", "cima"}, "D-pad cima"},
    {"DpadDown", {"down", "baixo"}, "D-pad baixo"},
    {"DpadLeft", {"left", "esquerda"}, "D-pad esquerda"},
    {"DpadRight", {"right", "direita"}, "D-pad direita"},
    {"LeftStickUp", {"lsup"}, "analógico esq. cima"},
    {"LeftStickDown", {"lsdown"}, "analógico esq. baixo"},
    {"LeftStickLeft", {"lsleft"}, "analógico esq. esquerda"},
    {"LeftStickRight", {"lsright"}, "analógico esq. direita"},
    {"RightStickUp", {"rsup"}, "analógico dir. cima"},
    {"RightStickDown", {"rsdown"}, "analógico dir. baixo"},
    {"RightStickLeft", {"rsleft"}, "analógico dir. esquerda"},
    {"RightStickRight", {"rsright"}, "analógico dir. direita"},
});
// Compares counts only, so the order of the rows must be kept in step with the enumeration by
// hand.
static_assert(buttons.size() == controller_buttons.size());

}  // namespace

std::string_view name(ControllerButton button) {
    return buttons[std::to_underlying(button)].name;
}

std::string to_string(ControllerButton button) {
    return std::string(name(button));
}

std::string_view label(ControllerButton button) {
    return buttons[std::to_underlying(button)].label;
}

std::string debug_text(ControllerButton button) {
    // Only the two-letter names differ from their enumerators.
    const std::string_view text = name(button);
    // "LB" becomes "Lb", while "A" and "Back" pass unchanged.
    return text.size() == 2 ? text.front() + ascii_lower(text.substr(1)) : std::string(text);
}

std::expected<ControllerButton, InputNameError> parse_controller_button(std::string_view text) {
    if (const auto button = find_input<ControllerButton>(buttons, text)) return *button;
    return std::unexpected(InputNameError{InputNameError::Kind::UnknownButton, std::string(trim(text))});
}

}  // namespace trevale
