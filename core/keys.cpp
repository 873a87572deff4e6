/*
 * Holds the table of keyboard keys and the conversions built on it: key to name or virtual-key
 * code, code to key, and text to and from a key with modifiers. KeyCode values index the table
 * directly, and a second table for the way back from a code is derived from it at compile time.
 * split_modifiers does the cutting for every text with modifiers, and the rest of such a text is
 * then looked up as a name.
 */
#include "core/keys.hpp"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "base/text.hpp"
#include "core/input_alias.hpp"

namespace trevale {
namespace {

struct KeyFacts {
    std::string_view name;
    // The Windows virtual-key code. It must be unique in the table, because keys_by_vk has a
    // single slot for each code.
    std::uint8_t vk;
    InputAliases aliases{};
};

// Indexed by KeyCode.
constexpr auto keys = std::to_array<KeyFacts>({
    {"A", 0x41},
    {"B", 0x42},
    {"C", 0x43},
    {"D", 0x44},
    {"E", 0x45},
    {"F", 0x46},
    {"G", 0x47},
    {"H", 0x48},
    {"I", 0x49},
    {"J", 0x4A},
    {"K", 0x4B},
    {"L", 0x4C},
    {"M", 0x4D},
    {"N", 0x4E},
    {"O", 0x4F},
    {"P", 0x50},
    {"Q", 0x51},
    {"R", 0x52},
    {"S", 0x53},
    {"T", 0x54},
    {"U", 0x55},
    {"V", 0x56},
    {"W", 0x57},
    {"X", 0x58},
    {"Y", 0x59},
    {"Z", 0x5A},
    {"0", 0x30, {"digit0"}},
    {"1", 0x31, {"digit1"}},
    {"2", 0x32, {"digit2"}},
    {"3", 0x33, {"digit3"}},
    {"4", 0x34, {"digit4"}},
    {"5", 0x35, {"digit5"}},
    {"6", 0x36, {"digit6"}},
    {"7", 0x37, {"digit7"}},
    {"8", 0x38, {"digit8"}},
    {"9", 0x39, {"digit9"}},
    {"F1", 0x70},
    {"F2", 0x71},
    {"F3", 0x72},
    {"F4", 0x73},
    {"F5", 0x74},
    {"F6", 0x75},
    {"F7", 0x76},
    {"F8", 0x77},
    {"F9", 0x78},
    {"F10", 0x79},
    {"F11", 0x7A},
    {"F12", 0x7B},
    {"Space", 0x20, {"espaco", "espaço"}},
    {"Tab", 0x09},
    {"Enter", 0x0D, {"return"}},
    {"Esc", 0x1B, {"escape"}},
    {"Backspace", 0x08, {"bs"}},
    {"Insert", 0x2D, {"ins"}},
    {"Delete", 0x2E, {"del"}},
    {"Home", 0x24},
    {"End", 0x23},
    {"PageUp", 0x21, {"pgup"}},
    {"PageDown", 0x22, {"pgdn"}},
    {"Up", 0x26},
    {"Down", 0x28},
    {"Left", 0x25},
    {"Right", 0x27},
    {"Minus", 0xBD, {"-"}},
    {"Equal", 0xBB, {"="}},
    {"LeftBracket", 0xDB, {"["}},
    {"RightBracket", 0xDD, {"]"}},
    {"Semicolon", 0xBA, {";"}},
    {"Quote", 0xDE, {"'"}},
    {"Comma", 0xBC, {","}},
    {"Period", 0xBE, {"."}},
    {"Slash", 0xBF, {"/"}},
    {"Backslash", 0xDC, {"\\"}},
    {"Grave", 0xC0, {"`"}},
    {"Numpad0", 0x60, {"num0"}},
    {"Numpad1", 0x61, {"num1"}},
    {"Numpad2", 0x62, {"num2"}},
    {"Numpad3", 0x63, {"num3"}},
    {"Numpad4", 0x64, {"num4"}},
    {"Numpad5", 0x65, {"num5"}},
    {"Numpad6", 0x66, {"num6"}},
    {"Numpad7", 0x67, {"num7"}},
    {"Numpad8", 0x68, {"num8"}},
    {"Numpad9", 0x69, {"num9"}},
});
// Checks the number of rows but not their order, which has to follow KeyCode for the indexing to
// hold.
static_assert(keys.size() == key_count);

// The inverse of the table above: slot 0x74 holds F5. Codes that no row uses keep an empty
// optional, and of two rows with the same code the later would win.
constexpr auto keys_by_vk = [] {
    std::array<std::optional<KeyCode>, 256> table{};
    for (std::size_t i = 0; i < keys.size(); ++i) table[keys[i].vk] = static_cast<KeyCode>(i);
    return table;
}();

std::unexpected<InputNameError> unknown_key(std::string_view text) {
    return std::unexpected(InputNameError{InputNameError::Kind::UnknownKey, std::string(trim(text))});
}

}  // namespace

std::string_view key_name(KeyCode key) {
    return keys[std::to_underlying(key)].name;
}

std::uint8_t key_code_to_vk(KeyCode key) {
    return keys[std::to_underlying(key)].vk;
}

std::optional<KeyCode> vk_to_key_code(std::uint16_t vk) {
    // The argument is 16 bits wide and the table has 256 slots, so 0x100 and above give none
    // instead of reading past the end.
    return vk < keys_by_vk.size() ? keys_by_vk[vk] : std::nullopt;
}

std::expected<KeyCode, InputNameError> parse_key_name(std::string_view text) {
    if (const auto key = find_input<KeyCode>(keys, text)) return *key;
    return unknown_key(text);
}

std::optional<ModifiedName> split_modifiers(std::string_view text) {
    Modifiers modifiers;
    // Each round takes the part before the first "+" and drops it from the text: "Ctrl+Shift+F5"
    // leaves "Shift+F5", then "F5". Order and repeats don't matter, since a part only sets its
    // flag.
    for (auto plus = text.find('+'); plus != std::string_view::npos; plus = text.find('+')) {
        const std::string part = ascii_lower(trim(text.substr(0, plus)));
        if (part == "ctrl" || part == "control") {
            modifiers.ctrl = true;
        } else if (part == "alt") {
            modifiers.alt = true;
        } else if (part == "shift") {
            modifiers.shift = true;
        } else {
            // An empty part ends here too, as in "+F5" or "Ctrl++A"; the character "+" can
            // therefore not name a key.
            return std::nullopt;
        }
        text.remove_prefix(plus + 1);
    }
    const std::string_view name = trim(text);
    // Refuses "Ctrl+" and a blank text, where no name is left after the modifiers.
    if (name.empty()) return std::nullopt;
    return ModifiedName{modifiers, name};
}

std::expected<KeyChord, InputNameError> parse_key_chord(std::string_view text) {
    const auto parts = split_modifiers(text);
    // A wrong modifier is also reported as an unknown key, with the whole text; a wrong key is
    // reported by its name alone.
    if (!parts) return unknown_key(text);
    const auto key = parse_key_name(parts->name);
    if (!key) return std::unexpected(key.error());
    return KeyChord{parts->modifiers, *key};
}

std::string to_string(KeyCode key) {
    return std::string(key_name(key));
}

std::string to_string(Modifiers modifiers) {
    std::string prefix;
    // The order is fixed, so "shift+ctrl+a" is written back as "Ctrl+Shift+A". Each prefix ends in
    // "+", ready for the name to follow, and no modifiers give an empty text.
    if (modifiers.ctrl) prefix += "Ctrl+";
    if (modifiers.alt) prefix += "Alt+";
    if (modifiers.shift) prefix += "Shift+";
    return prefix;
}

std::string to_string(const KeyChord& chord) {
    return to_string(chord.modifiers).append(key_name(chord.key));
}

std::string debug_text(KeyCode key) {
    // Relies on the ten digits being neighbours in KeyCode. The digits and Escape, stored as "5"
    // and "Esc", are the keys whose names differ from their enumerators.
    if (key >= KeyCode::Digit0 && key <= KeyCode::Digit9) return "Digit" + to_string(key);
    return key == KeyCode::Escape ? "Escape" : to_string(key);
}

std::string debug_text(Modifiers modifiers) {
    return fmt::format("Modifiers {{ ctrl: {}, alt: {}, shift: {} }}", modifiers.ctrl, modifiers.alt,
                       modifiers.shift);
}

std::string debug_text(const KeyChord& chord) {
    return fmt::format("KeyChord {{ modifiers: {}, key: {} }}", debug_text(chord.modifiers),
                       debug_text(chord.key));
}

}  // namespace trevale
