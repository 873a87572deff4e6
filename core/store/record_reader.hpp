#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <expected>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/text.hpp"
#include "core/config/bindings.hpp"
#include "core/config/composite_action.hpp"
#include "core/config/game_actions.hpp"
#include "core/enum_names.hpp"
#include "core/store/read_error.hpp"
#include "core/store/record_traits.hpp"
#include "core/store/value.hpp"

namespace trevale {

// A type's own name, without its namespaces, for messages.
template <class T>
constexpr std::string_view type_name() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = "));
    name = name.substr(0, name.find_first_of(";]"));
    return name.substr(name.find_last_of(": ") + 1);
}

template <class Variant>
inline constexpr std::string_view variant_name;
template <>
inline constexpr std::string_view variant_name<ControllerAction> = "ControllerAction";
template <>
inline constexpr std::string_view variant_name<CompositeStep> = "CompositeStep";

// Reads any described record from a tree. Each `read` fills `out` and returns true, or stops at the first
// value it cannot understand and leaves the reason in `error()`.
class RecordReader {
public:
    explicit RecordReader(Dialect dialect) : dialect_(dialect) {}

    const ReadError& error() const { return error_; }

    bool read(const Value& value, bool& out);
    bool read(const Value& value, std::string& out);
    bool read(const Value& value, BallKeys& out);
    bool read(const Value& value, ControllerBindings& out);
    bool read(const Value& value, HotkeyBindings& out);

    template <std::integral T>
    bool read(const Value& value, T& out) {
        const auto name = (std::is_signed_v<T> ? "i" : "u") + std::to_string(8 * sizeof(T));
        const auto assign = [&](auto number) {
            if (!std::in_range<T>(number)) return invalid_value(value, name);
            out = static_cast<T>(number);
            return true;
        };
        if (const auto* number = value.as<std::int64_t>()) return assign(*number);
        if (const auto* number = value.as<std::uint64_t>()) return assign(*number);
        return invalid_type(value, name);
    }

    template <StoredAsText T>
    bool read(const Value& value, T& out) {
        std::string text;
        if (!read(value, text)) return false;
        const auto parsed = text_parser<T>(text);
        if (!parsed) return fail(to_string(parsed.error()));
        out = *parsed;
        return true;
    }

    template <NamedEnum T>
    bool read(const Value& value, T& out) {
        const auto index = read_enum_name(value, enum_names<T>);
        if (index) out = static_cast<T>(*index);
        return index.has_value();
    }

    template <class T>
    bool read(const Value& value, std::optional<T>& out) {
        const auto* text = value.as<std::string>();
        out.reset();
        if (value.is_null() || (StoredAsText<T> && text && trim(*text).empty())) return true;
        return read(value, out.emplace());
    }

    template <class T>
    bool read(const Value& value, std::vector<T>& out) {
        const auto* list = value.as<Value::List>();
        if (!list) return invalid_type(value, "a sequence");
        out.clear();
        return std::ranges::all_of(*list, [&](const Value& element) {
            return read(element, out.emplace_back()) || failed_at(element);
        });
    }

    template <class T, std::size_t Size>
    bool read(const Value& value, std::array<T, Size>& out) {
        const auto expected = "an array of length " + std::to_string(Size);
        const auto* list = value.as<Value::List>();
        if (!list) return invalid_type(value, expected);
        for (std::size_t i = 0; i < Size; ++i) {
            if (i == list->size()) return invalid_length(i, expected);
            if (!read((*list)[i], out[i])) return failed_at((*list)[i]);
        }
        return list->size() == Size || too_many_elements(list->size());
    }

    // A missing field takes the default of this record, not what an enclosing record's default put there.
    template <Record T>
    bool read(const Value& value, T& out) {
        out = T{};
        return read_fields(value, fields_of(out), "struct " + std::string(type_name<T>()));
    }

    template <TaggedRecord... Alternatives>
    bool read(const Value& value, std::variant<Alternatives...>& out) {
        using Variant = std::variant<Alternatives...>;
        const auto index = read_kind(value, kind_names<Variant>, variant_name<Variant>);
        return index && boost::mp11::mp_with_index<sizeof...(Alternatives)>(*index, [&](auto which) {
                   using Alternative = std::variant_alternative_t<which, Variant>;
                   return read_alternative(value, fields_of(out.template emplace<which>()),
                                           variant_name<Variant>, type_name<Alternative>());
               });
    }

private:
    // One field of a record with its type erased, so that the rules for records are compiled only once.
    struct Field {
        std::string_view name;
        bool required = false;
        void* target = nullptr;
        bool (*read)(RecordReader&, const Value&, void* target) = nullptr;
    };

    template <class T>
    static bool is_required(std::string_view name) {
        if constexpr (requires { T::required_keys; }) {
            return std::ranges::find(T::required_keys, name) != T::required_keys.end();
        } else {
            return TaggedRecord<T>;
        }
    }

    template <class T>
    static bool read_erased(RecordReader& reader, const Value& value, void* target) {
        return reader.read(value, *static_cast<T*>(target));
    }

    template <Record T>
    static std::vector<Field> fields_of(T& record) {
        std::vector<Field> fields;
        for_each_field(record, [&fields]<class F>(std::string_view name, F& field) {
            fields.push_back({name, is_required<T>(name), &field, read_erased<F>});
        });
        return fields;
    }

    using Names = std::span<const std::string_view>;

    bool read_fields(const Value& value, std::span<const Field> fields, const std::string& expected);
    bool read_by_name(const Value& table, std::span<const Field> fields);
    bool read_by_position(std::span<const Value> elements, std::span<const Field> fields,
                          const std::string& expected);
    bool read_alternative(const Value& value, std::span<const Field> fields, std::string_view variant,
                          std::string_view alternative);
    std::optional<std::size_t> read_kind(const Value& value, Names kinds, std::string_view variant);
    std::optional<std::size_t> read_enum_name(const Value& value, Names names);
    const std::string* toml_enum_name(const Value& value);
    const std::string* json_enum_name(const Value& value);
    std::optional<std::size_t> find_name(std::string_view name, Names names);

    // These all return false.
    bool fail(std::string message);
    bool failed_in(std::string_view key, const Value& value);
    bool failed_at(const Value& value);
    bool invalid_type(const Value& found, std::string_view expected);
    bool invalid_value(const Value& found, std::string_view expected);
    bool invalid_length(std::size_t length, std::string_view expected);
    bool too_many_elements(std::size_t length);
    bool missing_field(std::string_view key);

    Dialect dialect_;
    bool inside_variant_ = false;
    ReadError error_;
};

template <class T>
std::expected<T, ReadError> from_value(const Value& value, Dialect dialect) {
    RecordReader reader(dialect);
    T item{};
    if (!reader.read(value, item)) return std::unexpected(reader.error());
    return item;
}

}  // namespace trevale
