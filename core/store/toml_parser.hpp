#pragma once

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/value.hpp"

namespace trevale {

// The keys that lead from a document's root to an item.
using KeyPath = std::vector<std::string>;

// Byte offsets into a text; `end` is one past the last byte.
struct TextSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// One `[header]`, `[[header]]` or `key = value` of a document. The entries of an inline table are statements
// too; what stands inside an inline array is not.
struct TomlStatement {
    // The elements of an array of tables all have the array's path.
    KeyPath path;
    bool is_header = false;
    // Whether it stands between the braces of an inline table.
    bool is_inline = false;
    // How many of the path's keys the enclosing header or inline table spells. The rest are written here.
    std::size_t inherited_keys = 0;
    // Its whole lines, with the line end. Inside an inline table: from the key to the end of the value.
    TextSpan span;
    // Empty for a header.
    TextSpan value;
};

struct TomlDocument {
    Value root;
    // In the order of the text.
    std::vector<TomlStatement> statements;
};

// The error's first line says what is wrong and where.
std::expected<TomlDocument, std::string> parse_toml(std::string_view text);

// Where a text starts once a byte order mark is skipped.
constexpr std::size_t content_start(std::string_view text) {
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    return text.starts_with(byte_order_mark) ? byte_order_mark.size() : 0;
}

}  // namespace trevale
