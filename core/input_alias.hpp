#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "base/text.hpp"

namespace trevale {

// The other spellings that a hand-written file may use for an input; unused places stay empty.
using InputAliases = std::array<std::string_view, 2>;

// The input that a text names, in a table of {name, aliases} rows indexed by the enumeration.
template <class Input, class Table>
std::optional<Input> find_input(const Table& table, std::string_view text) {
    text = trim(text);
    if (text.empty()) return std::nullopt;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (equals_ignore_ascii_case(table[i].name, text)) return static_cast<Input>(i);
        for (const std::string_view alias : table[i].aliases) {
            if (equals_ignore_ascii_case(alias, text)) return static_cast<Input>(i);
        }
    }
    return std::nullopt;
}

}  // namespace trevale
