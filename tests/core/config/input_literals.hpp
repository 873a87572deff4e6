/*
 * Turns key and shortcut texts into values for tests, which must pass spellings that parse.
 */
#pragma once

#include <string_view>

#include "core/hotkey.hpp"
#include "core/keys.hpp"

namespace trevale::test {

inline KeyChord chord(std::string_view text) {
    return parse_key_chord(text).value();
}

inline Hotkey shortcut(std::string_view text) {
    return parse_hotkey(text).value();
}

}  // namespace trevale::test
