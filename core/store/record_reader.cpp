/*
 * Turns a tree of values into typed records, or gives one error with a message, a key path and a
 * line. A failing read returns false once fail() has filled error_; the readers around it then add
 * their key and, while no line is known, their line, so the path grows from the inside out.
 * Records come from a table by name or from a list by position, and enums from a name or a long
 * form that depends on the dialect. For a tagged variant, read_kind must succeed before
 * read_alternative reads the fields.
 */
#include "core/store/record_reader.hpp"

#include <fmt/format.h>

#include "core/store/legacy_keys.hpp"

namespace trevale {
namespace {

std::string describe(const Value& value) {
    if (const auto* flag = value.as<bool>()) return fmt::format("boolean `{}`", *flag);
    if (const auto* number = value.as<std::int64_t>()) return fmt::format("integer `{}`", *number);
    if (const auto* number = value.as<std::uint64_t>()) return fmt::format("integer `{}`", *number);
    // The # keeps the decimal point, so that 3.0 is not shown as the integer 3.
    if (const auto* number = value.as<double>()) return fmt::format("floating point `{:#}`", *number);
    if (const auto* text = value.as<std::string>()) return fmt::format("string \"{}\"", *text);
    if (value.as<Value::List>()) return "sequence";
    if (value.as<Value::Table>()) return "map";
    return value.is_null() ? "null" : "datetime";
}

// Signed and unsigned integers share one name. The list must change together with Value::Data,
// since a mere reordering there would still compile and give wrong names.
std::string_view toml_type_name(const Value& value) {
    // In the order of Value::Data.
    constexpr std::array<std::string_view, std::variant_size_v<Value::Data>> names{
        "null", "boolean", "integer", "integer", "float", "string", "datetime", "array", "table"};
    return names[value.data().index()];
}

// Needs at least two names. Two give "a or b" and three give "one of a, b or c", each name in
// backticks.
std::string list_names(std::span<const std::string_view> names) {
    const auto all_but_last = names.first(names.size() - 1);
    return fmt::format("{}`{}` or `{}`", names.size() > 2 ? "one of " : "", fmt::join(all_but_last, "`, `"),
                       names.back());
}

}  // namespace

bool RecordReader::read(const Value& value, bool& out) {
    const auto* flag = value.as<bool>();
    if (!flag) return invalid_type(value, "a boolean");
    out = *flag;
    return true;
}

bool RecordReader::read(const Value& value, std::string& out) {
    const auto* text = value.as<std::string>();
    if (!text) return invalid_type(value, "a string");
    out = *text;
    return true;
}

// Takes a list of any length. Elements beyond the last slot must be texts, but are not parsed.
bool RecordReader::read(const Value& value, BallKeys& out) {
    // This pass also has to prove that the value is a list, because the pointer below is
    // dereferenced unchecked. A failure here leaves out untouched.
    if (std::vector<std::optional<std::string>> texts; !read(value, texts)) return false;
    const auto& list = *value.as<Value::List>();
    // Slots past the end of a shorter list are reset rather than left with their old contents.
    out = {};
    for (std::size_t i = 0; i < std::min(out.size(), list.size()); ++i) {
        if (!read(list[i], out[i])) return failed_at(list[i]);
    }
    return true;
}

// Of two keys that name the same button, the later one wins.
bool RecordReader::read(const Value& value, ControllerBindings& out) {
    const auto* table = value.as<Value::Table>();
    if (!table) return invalid_type(value, "a map");
    out.clear();
    for (const auto& [key, action] : *table) {
        ControllerButton button{};
        // The key is wrapped as a value so that the ordinary reader can parse it. A failure adds
        // neither key nor line here and leaves both to the readers around this one.
        if (!read(Value(key), button)) return false;
        if (!read(action, out[button])) return failed_in(key, action);
    }
    return true;
}

// Works in two passes, texts before names, so a bad shortcut text is reported ahead of an unknown
// slot name wherever the two stand in the table. Until all the texts have parsed, out keeps its
// old contents.
bool RecordReader::read(const Value& value, HotkeyBindings& out) {
    const auto* table = value.as<Value::Table>();
    if (!table) return invalid_type(value, "a map");
    std::vector<std::pair<std::string_view, Hotkey>> named;
    for (const auto& [key, text] : *table) {
        // An old file must load whatever it holds under a name that is no longer in use.
        const bool is_former = is_former_hotkey_slot(key);
        // Under Json the text is still read, so a malformed one fails there, and a good one is
        // dropped below.
        if (is_former && dialect_ == Dialect::Toml) continue;
        Hotkey hotkey;
        if (!read(text, hotkey)) return failed_in(key, text);
        if (!is_former) named.emplace_back(key, hotkey);
    }
    out.clear();
    for (const auto& [name, hotkey] : named) {
        const auto slot = find_name(name, enum_names<HotkeySlot>);
        if (!slot) return false;
        out[static_cast<HotkeySlot>(*slot)] = hotkey;
    }
    return true;
}

bool RecordReader::read_fields(const Value& value, std::span<const Field> fields,
                               const std::string& expected) {
    if (value.as<Value::Table>()) return read_by_name(value, fields);
    if (const auto* list = value.as<Value::List>()) return read_by_position(*list, fields, expected);
    return invalid_type(value, expected);
}

// The value must be a table. Keys that match no field are passed over, and an absent optional
// field leaves its target as it was. Required fields are checked last, so a bad value is reported
// ahead of a missing one.
bool RecordReader::read_by_name(const Value& table, std::span<const Field> fields) {
    for (const auto& [key, value] : *table.as<Value::Table>()) {
        const auto field = std::ranges::find(fields, key, &Field::name);
        if (field != fields.end() && !field->read(*this, value, field->target)) return failed_in(key, value);
    }
    for (const auto& field : fields) {
        if (field.required && !table.find(field.name)) return missing_field(field.name);
    }
    return true;
}

// Elements match fields by index, and an optional field without an element keeps its target. Two
// elements for three required fields fail with length 2; four elements for three fields fail only
// after the first three have been read.
bool RecordReader::read_by_position(std::span<const Value> elements, std::span<const Field> fields,
                                    const std::string& expected) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i < elements.size()) {
            if (!fields[i].read(*this, elements[i], fields[i].target)) return failed_at(elements[i]);
        } else if (fields[i].required) {
            return invalid_length(i, fmt::format("{} with {} element{}", expected, fields.size(),
                                                 fields.size() == 1 ? "" : "s"));
        }
    }
    return elements.size() <= fields.size() || too_many_elements(elements.size());
}

// Relies on read_kind having succeeded on the same value: that leaves either a table or a list
// with at least the kind in it, which subspan(1) skips.
bool RecordReader::read_alternative(const Value& value, std::span<const Field> fields,
                                    std::string_view variant, std::string_view alternative) {
    const auto* list = value.as<Value::List>();
    // Makes toml_enum_name refuse the long form of a name among these fields. It is cleared below
    // whether or not they read.
    inside_variant_ = true;
    const bool understood = list
                                ? read_by_position(std::span(*list).subspan(1), fields,
                                                   fmt::format("struct variant {}::{}", variant, alternative))
                                : read_by_name(value, fields);
    inside_variant_ = false;
    return understood;
}

// JSON also takes an array of the kind and the fields.
std::optional<std::size_t> RecordReader::read_kind(const Value& value, Names kinds,
                                                   std::string_view variant) {
    // Under Toml this stays null, so an array there ends in the type error.
    const auto* list = dialect_ == Dialect::Json ? value.as<Value::List>() : nullptr;
    const auto* kind = list && !list->empty() ? &list->front() : value.find(kind_key);
    if (!list && !value.as<Value::Table>()) {
        invalid_type(value, fmt::format("internally tagged enum {}", variant));
    } else if (!kind) {
        missing_field(kind_key);
    } else {
        const auto* name = kind->as<std::string>();
        if (const auto index = name ? find_name(*name, kinds) : std::nullopt) return index;
        // For an unknown name find_name has already set the message. The key is added last,
        // because fail() would wipe a path set before it.
        if (!name) invalid_type(*kind, "variant identifier");
        failed_in(kind_key, *kind);
    }
    return std::nullopt;
}

// Both forms end in find_name: in TOML, "fast" and { fast = {} } give the same index.
std::optional<std::size_t> RecordReader::read_enum_name(const Value& value, Names names) {
    const auto* name = value.as<std::string>();
    if (!name) name = dialect_ == Dialect::Toml ? toml_enum_name(value) : json_enum_name(value);
    return name ? find_name(*name, names) : std::nullopt;
}

// The long form of a name: `{ name = {} }` or `{ name = [] }`.
const std::string* RecordReader::toml_enum_name(const Value& value) {
    // The result points to a key inside the value, which must outlive it; null means that error_
    // is set.
    const auto* table = value.as<Value::Table>();
    if (!table || inside_variant_) {
        fail("invalid type: unit variant, expected string only");
    } else if (table->size() != 1) {
        fail(table->empty() ? "wanted exactly 1 element, found 0 elements"
                            : "wanted exactly 1 element, more than 1 element");
    } else if (const auto& [name, content] = table->front();
               const auto* entries = content.as<Value::Table>()) {
        if (entries->empty()) return &name;
        fail("expected empty table");
    } else if (const auto* elements = content.as<Value::List>()) {
        if (elements->empty()) return &name;
        fail("expected empty array");
    } else {
        fail(fmt::format("expected table, found {}", toml_type_name(content)));
    }
    return nullptr;
}

// The long form of a name: `{"name": null}`.
const std::string* RecordReader::json_enum_name(const Value& value) {
    const auto* table = value.as<Value::Table>();
    if (!table) {
        invalid_type(value, "string or map");
    } else if (table->size() != 1) {
        invalid_value(value, "map with a single key");
    } else if (!table->front().value.is_null()) {
        invalid_type(table->front().value, "null");
    } else {
        return &table->front().key;
    }
    return nullptr;
}

// The index is the position in names. The hotkey reader casts it straight to HotkeySlot, so those
// names must stand in the order of the enum's values, counted from 0.
std::optional<std::size_t> RecordReader::find_name(std::string_view name, Names names) {
    const auto found = std::ranges::find(names, name);
    if (found != names.end()) return static_cast<std::size_t>(found - names.begin());
    fail(fmt::format("unknown variant `{}`, expected {}", name, list_names(names)));
    return std::nullopt;
}

bool RecordReader::fail(std::string message) {
    error_ = {std::move(message), {}};
    return false;
}

// `value` is the one found at `key`.
bool RecordReader::failed_in(std::string_view key, const Value& value) {
    // Outer keys arrive later and go in front: a failure under c inside b inside a builds c, then
    // b.c, then a.b.c.
    error_.path.emplace(error_.path.begin(), key);
    return failed_at(value);
}

// The failure lies within `value`, which gives the line unless a value inside it did.
bool RecordReader::failed_at(const Value& value) {
    if (error_.line == 0) error_.line = value.line();
    return false;
}

bool RecordReader::invalid_type(const Value& found, std::string_view expected) {
    return fail(fmt::format("invalid type: {}, expected {}", describe(found), expected));
}

bool RecordReader::invalid_value(const Value& found, std::string_view expected) {
    return fail(fmt::format("invalid value: {}, expected {}", describe(found), expected));
}

bool RecordReader::invalid_length(std::size_t length, std::string_view expected) {
    return fail(fmt::format("invalid length {}, expected {}", length, expected));
}

// The length is that of the whole list, not the number of surplus elements.
bool RecordReader::too_many_elements(std::size_t length) {
    return invalid_length(length, "fewer elements in array");
}

// Only the message names the absent key; the path ends at the table that lacks it.
bool RecordReader::missing_field(std::string_view key) {
    return fail(fmt::format("missing field `{}`", key));
}

}  // namespace trevale
