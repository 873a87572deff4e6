#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace trevale {

// What TOML and JSON have in common. Records are read from and written to this tree alone, so each of the
// two formats needs only a small adapter.
class Value {
public:
    struct Entry;

    // TOML's dates and times. No setting is one, so only their presence matters.
    struct DateTime {
        bool operator==(const DateTime&) const = default;
    };

    using List = std::vector<Value>;

    // A written table is in field order; a parsed one is in the byte order of its keys.
    using Table = std::vector<Entry>;

    // `std::uint64_t` holds only the integers that `std::int64_t` cannot.
    using Data = std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string,
                              DateTime, List, Table>;

    Value();
    explicit Value(Data data, std::size_t line = 0);
    static Value from_unsigned(std::uint64_t number);

    const Data& data() const { return data_; }

    // The line of the parsed text on which the value starts, from 1; 0 when it was not parsed from a text.
    std::size_t line() const { return line_; }

    template <class T>
    const T* as() const {
        return std::get_if<T>(&data_);
    }

    template <class T>
    T* as() {
        return std::get_if<T>(&data_);
    }

    bool is_null() const { return as<std::nullptr_t>() != nullptr; }

    // Null when this is not a table or lacks the key.
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);

    // Removes a key from a table and hands its value over.
    std::optional<Value> take(std::string_view key);

    // The order of a table's keys does not count, nor where the values were read.
    bool operator==(const Value& other) const;

private:
    Data data_;
    std::size_t line_ = 0;
};

struct Value::Entry {
    std::string key;
    Value value;
};

// The `T` at the end of a chain of keys. Null when a step is missing or has another type.
template <class T, class Tree, class... Keys>
auto* find_as(Tree& tree, const Keys&... keys) {
    Tree* value = &tree;
    ((value = value ? value->find(keys) : nullptr), ...);
    return value ? value->template as<T>() : nullptr;
}

}  // namespace trevale
