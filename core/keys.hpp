#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "core/input_name_error.hpp"

namespace trevale {

// Every keyboard key that the program presses or watches.
// clang-format off
enum class KeyCode : std::uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Tab, Enter, Escape, Backspace, Insert, Delete, Home, End, PageUp, PageDown,
    Up, Down, Left, Right,
    Minus, Equal, LeftBracket, RightBracket, Semicolon, Quote, Comma, Period, Slash, Backslash, Grave,
    Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
};
// clang-format on

inline constexpr std::size_t key_count = static_cast<std::size_t>(KeyCode::Numpad9) + 1;

// These three are table look-ups that neither allocate nor lock, so the keyboard hook may call them.
std::string_view key_name(KeyCode key);
std::uint8_t key_code_to_vk(KeyCode key);
std::optional<KeyCode> vk_to_key_code(std::uint16_t vk);

// Accepts a key's name or alias, trimmed and in any ASCII letter case.
std::expected<KeyCode, InputNameError> parse_key_name(std::string_view text);

struct Modifiers {
    bool ctrl = false;
    bool alt = false;
    bool shift = false;

    constexpr bool is_empty() const { return !ctrl && !alt && !shift; }
    auto operator<=>(const Modifiers&) const = default;
};

// One key with the modifiers to hold around it.
struct KeyChord {
    Modifiers modifiers;
    KeyCode key = KeyCode::A;

    static constexpr KeyChord bare(KeyCode key) { return {{}, key}; }
    auto operator<=>(const KeyChord&) const = default;
};

// Reads "Ctrl+Shift+F5". An empty text is an error: where a key is optional, test for that first.
std::expected<KeyChord, InputNameError> parse_key_chord(std::string_view text);

// A text cut into its modifiers and the trimmed name after the last "+".
struct ModifiedName {
    Modifiers modifiers;
    std::string_view name;
};

// None when a part is empty or a leading part is no modifier. The name points into `text`.
std::optional<ModifiedName> split_modifiers(std::string_view text);

// The text forms, as stored and shown. Modifiers give their prefix, "Ctrl+Alt+Shift+".
std::string to_string(KeyCode key);
std::string to_string(Modifiers modifiers);
std::string to_string(const KeyChord& chord);

// The forms of log fields, which name a key by its enumerator: "Digit1", "Escape".
std::string debug_text(KeyCode key);
std::string debug_text(Modifiers modifiers);
std::string debug_text(const KeyChord& chord);

}  // namespace trevale
