#pragma once

#include <cstdint>
#include <string>

namespace trevale {

// A text that names no key, controller input or shortcut.
struct InputNameError {
    enum class Kind : std::uint8_t { UnknownKey, UnknownButton, InvalidHotkey };

    Kind kind = Kind::UnknownKey;
    std::string text;  // trimmed, in the letter case it was given

    bool operator==(const InputNameError&) const = default;
};

std::string to_string(const InputNameError& error);

}  // namespace trevale
