#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace trevale {

// The names under which an enumeration is stored and exchanged, indexed by value. An enumeration opts
// in by specialising this beside its definition.
template <class Enum>
inline constexpr std::array<std::string_view, 0> enum_names{};

template <class Enum>
concept NamedEnum = (!enum_names<Enum>.empty());

template <NamedEnum Enum>
constexpr std::string_view enum_name(Enum value) {
    return enum_names<Enum>[static_cast<std::size_t>(value)];
}

// Exact match: no trimming, no case folding, no aliases.
template <NamedEnum Enum>
constexpr std::optional<Enum> enum_from_name(std::string_view name) {
    for (std::size_t i = 0; i < enum_names<Enum>.size(); ++i) {
        if (enum_names<Enum>[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

// Every value, in declaration order.
template <NamedEnum Enum>
inline constexpr auto enum_values = [] {
    std::array<Enum, enum_names<Enum>.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<Enum>(i);
    return values;
}();

template <NamedEnum Enum>
std::string to_string(Enum value) {
    return std::string(enum_name(value));
}

}  // namespace trevale
