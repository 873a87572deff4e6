#include "core/store/toml_writer.hpp"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

namespace trevale {
namespace {

std::string basic_string(std::string_view text) {
    constexpr std::string_view escaped = "\"\\\b\t\n\f\r";
    constexpr std::string_view letters = "\"\\btnfr";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (const auto index = escaped.find(c); index != std::string_view::npos) {
            out += {'\\', letters[index]};
        } else if (byte < 0x20 || byte == 0x7F) {
            out += fmt::format("\\u{:04X}", byte);
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string key_text(std::string_view key) {
    const auto is_bare = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    };
    return !key.empty() && std::ranges::all_of(key, is_bare) ? std::string(key) : basic_string(key);
}

template <class Items, class Format>
std::string joined(const Items& items, std::string_view separator, Format format) {
    std::string out;
    for (const auto& item : items) {
        if (!out.empty()) out += separator;
        out += format(item);
    }
    return out;
}

// A table's own lines, then the sections inside it.
std::string table_body(const KeyPath& path, const Value::Table& table) {
    std::string lines;
    std::string sections;
    for (const auto& [key, value] : table) {
        if (is_toml_section(value)) {
            auto child_path = path;
            child_path.push_back(key);
            sections += toml_sections(child_path, value);
        } else {
            lines += fmt::format("{} = {}\n", key_text(key), toml_value(value));
        }
    }
    return lines + sections;
}

}  // namespace

bool is_toml_section(const Value& value) {
    const auto is_table = [](const Value& candidate) { return candidate.as<Value::Table>() != nullptr; };
    const auto* list = value.as<Value::List>();
    return list ? !list->empty() && std::ranges::all_of(*list, is_table) : is_table(value);
}

std::string toml_key(std::span<const std::string> keys) {
    return joined(keys, ".", key_text);
}

std::string toml_inline(const Value& value) {
    if (const auto* table = value.as<Value::Table>()) {
        const auto assignment = [](const Value::Entry& entry) {
            return fmt::format("{} = {}", key_text(entry.key), toml_inline(entry.value));
        };
        return table->empty() ? "{}" : fmt::format("{{ {} }}", joined(*table, ", ", assignment));
    }
    if (const auto* list = value.as<Value::List>())
        return fmt::format("[{}]", joined(*list, ", ", toml_inline));
    if (const auto* text = value.as<std::string>()) return basic_string(*text);
    if (const auto* flag = value.as<bool>()) return *flag ? "true" : "false";
    return std::to_string(std::get<std::int64_t>(value.data()));
}

std::string toml_value(const Value& value) {
    const auto* list = value.as<Value::List>();
    if (!list || list->size() < 2) return toml_inline(value);
    return fmt::format("[\n    {},\n]", joined(*list, ",\n    ", toml_inline));
}

std::string toml_sections(const KeyPath& path, const Value& value) {
    if (const auto* list = value.as<Value::List>()) {
        return joined(*list, "", [&path](const Value& element) {
            return fmt::format("\n[[{}]]\n{}", toml_key(path), table_body(path, *element.as<Value::Table>()));
        });
    }
    const auto& table = *value.as<Value::Table>();
    const bool is_implied =
        !table.empty() && std::ranges::all_of(table, is_toml_section, &Value::Entry::value);
    return (is_implied ? "" : fmt::format("\n[{}]\n", toml_key(path))) + table_body(path, table);
}

std::string toml_document(const Value::Table& root) {
    auto text = table_body({}, root);
    if (text.starts_with('\n')) text.erase(0, 1);
    return text;
}

}  // namespace trevale
