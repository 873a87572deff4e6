#include "core/store/toml_parser.hpp"

#include <algorithm>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "core/store/toml_library.hpp"

namespace trevale {
namespace {

constexpr std::size_t max_key_parts = 32;

// The offset just past the string that opens at `start`.
std::size_t skip_string(std::string_view text, std::size_t start) {
    const char quote = text[start];
    const std::string triple(3, quote);
    const bool multi_line = text.substr(start).starts_with(triple);
    for (auto at = start + (multi_line ? 3 : 1); at < text.size(); ++at) {
        if (quote == '"' && text[at] == '\\') {
            ++at;
        } else if (!multi_line && text[at] == quote) {
            return at + 1;
        } else if (multi_line && text.substr(at).starts_with(triple)) {
            return std::min(text.find_first_not_of(quote, at), text.size());
        }
    }
    return text.size();
}

// The library limits the nesting of values but not that of dotted keys, and a long enough key would overflow
// its stack.
bool has_overlong_key(std::string_view text) {
    std::size_t dots = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (c == '"' || c == '\'') {
            at = skip_string(text, at);
        } else if (c == '#') {
            at = text.find('\n', at);
        } else {
            if (c == '\n' || c == ',' || c == '=') dots = 0;
            if (c == '.' && ++dots == max_key_parts) return true;
            ++at;
        }
    }
    return false;
}

// Each value keeps its line, by which a value that the configuration cannot read is pointed out.
Value to_tree(const toml::node& node) {
    const std::size_t line = node.source().begin.line;
    if (const auto* table = node.as_table()) {
        Value::Table entries;
        for (const auto& [key, child] : *table) entries.push_back({std::string(key.str()), to_tree(child)});
        return Value(std::move(entries), line);
    }
    if (const auto* array = node.as_array()) {
        Value::List elements;
        for (const auto& child : *array) elements.push_back(to_tree(child));
        return Value(std::move(elements), line);
    }
    if (const auto* text = node.as_string()) return Value(text->get(), line);
    if (const auto* integer = node.as_integer()) return Value(integer->get(), line);
    if (const auto* real = node.as_floating_point()) return Value(real->get(), line);
    if (const auto* flag = node.as_boolean()) return Value(flag->get(), line);
    return Value(Value::DateTime{}, line);
}

// Turns the parser's source ranges, which count lines and characters, into statements with byte offsets.
class StatementFinder {
public:
    explicit StatementFinder(std::string_view text) : text_(text) {
        line_starts_.push_back(0);
        for (auto at = content_start(text); at < text.size(); ++at) {
            const bool continues_a_character = (static_cast<unsigned char>(text[at]) & 0xC0U) == 0x80U;
            if (!continues_a_character) characters_.push_back(at);
            if (text[at] == '\n') line_starts_.push_back(characters_.size());
        }
    }

    std::vector<TomlStatement> find(const toml::table& root) {
        visit_children(root, {}, 0);
        std::vector<TomlStatement> statements;
        std::size_t header_keys = 0;
        std::size_t previous_end = 0;
        for (auto& [offset, statement] : found_) {
            if (statement.is_header) {
                header_keys = statement.path.size();
            } else if (statement.is_inline) {
                statement.span.begin = text_.find_first_not_of(" \t,{}", previous_end);
            } else {
                statement.inherited_keys = header_keys;
            }
            const bool opens_table = !statement.is_header && text_[offset] == '{';
            previous_end = opens_table ? statement.value.begin : statement.value.end;
            statements.push_back(std::move(statement));
        }
        return statements;
    }

private:
    std::size_t offset_of(toml::source_position position) const {
        const auto character = line_starts_.at(position.line - 1) + position.column - 1;
        return character < characters_.size() ? characters_[character] : text_.size();
    }

    TextSpan lines_of(toml::source_position first, toml::source_position last) const {
        const auto line_end = text_.find('\n', offset_of(last));
        return {offset_of({first.line, 1}), line_end == std::string_view::npos ? text_.size() : line_end + 1};
    }

    // `inline_keys` is the length of the enclosing inline table's path, or 0 outside one.
    void visit_children(const toml::table& table, const KeyPath& path, std::size_t inline_keys) {
        for (const auto& [key, child] : table) {
            auto child_path = path;
            child_path.emplace_back(key.str());
            visit(child, child_path, inline_keys);
        }
    }

    void visit(const toml::node& node, const KeyPath& path, std::size_t inline_keys) {
        const auto* table = node.as_table();
        const auto* array = node.as_array();
        if (table && !table->is_inline()) {
            add_header(node.source().begin, path);
            visit_children(*table, path, inline_keys);
        } else if (array && array->is_array_of_tables() && !array->front().as_table()->is_inline()) {
            for (const auto& element : *array) visit(element, path, inline_keys);
        } else {
            add_assignment(node.source(), path, inline_keys);
            if (table) visit_children(*table, path, path.size());
        }
    }

    // A table made by a dotted key points at that key. One that a header only passes through points at that
    // header, and is visited before the table the header names, which then takes its place.
    void add_header(toml::source_position position, const KeyPath& path) {
        const auto offset = offset_of(position);
        if (text_[offset] != '[') return;
        found_[offset] = {.path = path, .is_header = true, .span = lines_of(position, position), .value = {}};
    }

    void add_assignment(const toml::source_region& source, const KeyPath& path, std::size_t inline_keys) {
        const TextSpan value{offset_of(source.begin), offset_of(source.end)};
        found_[value.begin] = {.path = path,
                               .is_inline = inline_keys > 0,
                               .inherited_keys = inline_keys,
                               .span = inline_keys > 0 ? value : lines_of(source.begin, source.end),
                               .value = value};
    }

    std::string_view text_;
    // The offset of each character, and the index among them at which each line starts.
    std::vector<std::size_t> characters_;
    std::vector<std::size_t> line_starts_;
    // By the offset of the header's bracket or of the value.
    std::map<std::size_t, TomlStatement> found_;
};

}  // namespace

std::expected<TomlDocument, std::string> parse_toml(std::string_view text) {
    if (has_overlong_key(text)) {
        return std::unexpected(fmt::format("TOML parse error: a key has more than {} parts", max_key_parts));
    }
    try {
        const auto root = toml::parse(text);
        return TomlDocument{to_tree(root), StatementFinder(text).find(root)};
    } catch (const toml::parse_error& error) {
        const auto where = error.source().begin;
        return std::unexpected(fmt::format("TOML parse error at line {}, column {}: {}", where.line,
                                           where.column, error.description()));
    }
}

}  // namespace trevale
