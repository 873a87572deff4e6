#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <string_view>
#include <variant>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/controller_button.hpp"
#include "core/hotkey.hpp"
#include "core/keys.hpp"

// How the generic reader and writer tell the kinds of field apart.
namespace trevale {

// An aggregate with a BOOST_DESCRIBE_STRUCT line.
template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <Record T>
using Fields = boost::describe::describe_members<T, boost::describe::mod_public>;

// Calls `visit(name, field)` for each field, in declaration order.
template <class T, class Visit>
void for_each_field(T& record, Visit visit) {
    boost::mp11::mp_for_each<Fields<std::remove_const_t<T>>>(
        [&](auto field) { visit(std::string_view(field.name), record.*field.pointer); });
}

// A record that is one alternative of a variant, told from the others by the key "kind".
template <class T>
concept TaggedRecord = Record<T> && requires { std::string_view(T::kind); };

inline constexpr std::string_view kind_key = "kind";

template <class Variant>
inline constexpr std::array<std::string_view, 0> kind_names{};

template <TaggedRecord... Alternatives>
inline constexpr std::array<std::string_view, sizeof...(Alternatives)>
    kind_names<std::variant<Alternatives...>>{Alternatives::kind...};

// The types that are stored as a text of their own. An absent one is the empty text.
template <class T>
inline constexpr std::nullptr_t text_parser = nullptr;
template <>
inline constexpr auto text_parser<KeyCode> = parse_key_name;
template <>
inline constexpr auto text_parser<KeyChord> = parse_key_chord;
template <>
inline constexpr auto text_parser<Hotkey> = parse_hotkey;
template <>
inline constexpr auto text_parser<ControllerButton> = parse_controller_button;

template <class T>
concept StoredAsText = std::invocable<decltype(text_parser<T>), std::string_view>;

}  // namespace trevale
