/*
 * Fills configurations with random values by walking their fields and choosing a `fill` overload
 * by type. One path overwrites everything without asking the validation, the other keeps a change
 * when the whole configuration still validates. Both draw from one generator, so the order of the
 * calls decides what a seed produces.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <random>
#include <utility>

#include "core/config/config.hpp"
#include "core/store/record_traits.hpp"

namespace trevale::test {

// Makes up configurations from the field lists, so a new setting is covered without a change here.
class RandomConfig {
public:
    explicit RandomConfig(std::uint64_t seed) : random_(seed) {}

    // Every field holds something of its type, whatever the validation rules say.
    Config any() {
        Config config;
        fill(config);
        return config;
    }

    // The defaults after all the random changes that validation lets through.
    Config valid() {
        Config config;
        for_each_field(config, [&](std::string_view, auto& section) { vary(section, config); });
        return config;
    }

private:
    // `limit` must not be 0, as the remainder would then be undefined.
    std::size_t below(std::size_t limit) { return random_() % limit; }

    // `item` lies inside `whole`, so `validate` sees each change as soon as it is made. Records
    // are walked down to their fields, and anything else, a list or map included, is changed and
    // undone as one piece.
    template <class T>
    void vary(T& item, const Config& whole) {
        if constexpr (Record<T>) {
            for_each_field(item, [&](std::string_view, auto& field) { vary(field, whole); });
        } else {
            // The last accepted attempt stays. If all four are refused, the field keeps the value
            // it came with.
            for (int attempt = 0; attempt < 4; ++attempt) {
                auto before = item;
                fill(item);
                if (!whole.validate()) item = std::move(before);
            }
        }
    }

    void fill(bool& flag) { flag = below(2) == 0; }
    void fill(KeyCode& key) { key = static_cast<KeyCode>(below(key_count)); }
    void fill(ControllerButton& button) { button = controller_buttons[below(controller_buttons.size())]; }
    void fill(Modifiers& held) { held = {below(4) == 0, below(4) == 0, below(4) == 0}; }

    void fill(KeyChord& chord) {
        fill(chord.modifiers);
        fill(chord.key);
    }

    void fill(Hotkey& hotkey) {
        fill(hotkey.modifiers);
        // The trigger is a key first, and about one time in four a mouse button replaces it.
        fill(hotkey.trigger.emplace<KeyCode>());
        if (below(4) == 0) hotkey.trigger = static_cast<HotkeyMouseButton>(below(3));
    }

    void fill(std::string& text) {
        using namespace std::string_view_literals;
        // The `sv` suffix keeps the length of each piece, so "\0" is one null character and not an
        // empty text.
        constexpr std::array pieces{"Buff"sv, "ção"sv, "🎮"sv, " "sv,    "\"\"\""sv, "'"sv,    "\\"sv, "\n"sv,
                                    "\r"sv,   "\t"sv,  "\0"sv, "\x7F"sv, "# [a]"sv,  "{,=}"sv, "a.b"sv};
        text.clear();
        for (auto count = below(4); count > 0; --count) text += pieces[below(pieces.size())];
    }

    // Up to the largest number that TOML can hold.
    template <std::integral T>
    void fill(T& number) {
        // The shift clears the top bit, which leaves at most 2^63 - 1. The small ranges come up as
        // often as the huge one.
        const std::array<std::uint64_t, 4> choices{below(7), below(500), below(20000), random_() >> 1U};
        // A narrower type keeps the low bits: 300 becomes 44 in an unsigned 8-bit field.
        number = static_cast<T>(choices[below(choices.size())]);
    }

    template <NamedEnum T>
    void fill(T& value) {
        value = enum_values<T>[below(enum_values<T>.size())];
    }

    template <Record T>
    void fill(T& record) {
        for_each_field(record, [this](std::string_view, auto& field) { this->fill(field); });
    }

    template <class T>
    void fill(std::optional<T>& item) {
        item.reset();
        if (below(2) == 0) fill(item.emplace());
    }

    template <class T, std::size_t Size>
    void fill(std::array<T, Size>& items) {
        for (auto& item : items) fill(item);
    }

    template <class T>
    void fill(std::vector<T>& items) {
        // Zero to two items, with those that survive the resize filled anew as well.
        items.resize(below(3));
        for (auto& item : items) fill(item);
    }

    template <class Key, class T>
    void fill(std::map<Key, T>& items) {
        items.clear();
        // A key drawn twice is filled again in place, so three rounds can leave fewer than three
        // entries.
        for (auto count = below(4); count > 0; --count) {
            Key key{};
            fill(key);
            fill(items[key]);
        }
    }

    template <class... Alternatives>
    void fill(std::variant<Alternatives...>& item) {
        // `emplace` needs its index at compile time, so `mp_with_index` turns the random number
        // into a constant that the lambda gets as `which`.
        boost::mp11::mp_with_index<sizeof...(Alternatives)>(
            below(sizeof...(Alternatives)), [&](auto which) { this->fill(item.template emplace<which>()); });
    }

    std::mt19937_64 random_;
};

}  // namespace trevale::test
