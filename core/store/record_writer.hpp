#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "core/enum_names.hpp"
#include "core/store/record_traits.hpp"
#include "core/store/value.hpp"

namespace trevale {

// Turns any described record into a tree, every field in declaration order. A type with a form of its own
// declares `Value custom_value(const T&)` in its namespace.
template <class T>
Value to_value(const T& item) {
    using boost::mp11::mp_similar;
    if constexpr (requires { custom_value(item); }) {
        return custom_value(item);
    } else if constexpr (std::same_as<T, bool> || std::same_as<T, double> || std::same_as<T, std::string>) {
        return Value(item);
    } else if constexpr (std::signed_integral<T>) {
        return Value(std::int64_t{item});
    } else if constexpr (std::unsigned_integral<T>) {
        return Value::from_unsigned(item);
    } else if constexpr (StoredAsText<T> || NamedEnum<T>) {
        return Value(to_string(item));
    } else if constexpr (Record<T>) {
        Value::Table table;
        if constexpr (TaggedRecord<T>) table.push_back({std::string(kind_key), Value(std::string(T::kind))});
        for_each_field(item, [&table](std::string_view name, const auto& field) {
            table.push_back({std::string(name), to_value(field)});
        });
        return Value(std::move(table));
    } else if constexpr (mp_similar<T, std::optional<int>>::value) {
        if (item) return to_value(*item);
        return StoredAsText<typename T::value_type> ? Value(std::string()) : Value();
    } else if constexpr (mp_similar<T, std::variant<int>>::value) {
        return std::visit([](const auto& alternative) { return to_value(alternative); }, item);
    } else if constexpr (mp_similar<T, std::map<int, int>>::value) {
        Value::Table table;
        for (const auto& [key, entry] : item) table.push_back({to_string(key), to_value(entry)});
        return Value(std::move(table));
    } else {
        Value::List list;
        for (const auto& element : item) list.push_back(to_value(element));
        return Value(std::move(list));
    }
}

}  // namespace trevale
