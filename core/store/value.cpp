#include "core/store/value.hpp"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace trevale {

Value::Value() = default;

Value::Value(Data data, std::size_t line) : data_(std::move(data)), line_(line) {}

Value Value::from_unsigned(std::uint64_t number) {
    return std::in_range<std::int64_t>(number) ? Value(static_cast<std::int64_t>(number)) : Value(number);
}

const Value* Value::find(std::string_view key) const {
    const auto* table = as<Table>();
    if (!table) return nullptr;
    const auto entry = std::ranges::find(*table, key, &Entry::key);
    return entry == table->end() ? nullptr : &entry->value;
}

Value* Value::find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).find(key));
}

std::optional<Value> Value::take(std::string_view key) {
    auto* found = find(key);
    if (!found) return std::nullopt;
    auto taken = std::move(*found);
    std::erase_if(*as<Table>(), [key](const Entry& entry) { return entry.key == key; });
    return taken;
}

bool Value::operator==(const Value& other) const {
    const auto other_has = [&other](const Entry& entry) {
        const auto* value = other.find(entry.key);
        return value && *value == entry.value;
    };
    return std::visit(
        [&]<class T>(const T& mine) {
            const auto* theirs = other.as<T>();
            if constexpr (std::is_same_v<T, Table>) {
                return theirs && mine.size() == theirs->size() && std::ranges::all_of(mine, other_has);
            } else {
                return theirs && mine == *theirs;
            }
        },
        data_);
}

}  // namespace trevale
