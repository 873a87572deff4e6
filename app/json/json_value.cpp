/*
 * Converts between nlohmann's JSON and the Value tree, one recursive function for each direction.
 * Reading is limited in depth, because the input may nest as deep as it likes; writing follows the
 * tree as it is. One template builds both kinds of JSON object, the sorted one for json_of and the
 * ordered one for json_text.
 */
#include "app/json/json_value.hpp"

#include <concepts>
#include <utility>

#include <nlohmann/json.hpp>

namespace trevale {
namespace {

// The parser takes any depth, which recursion here could not.
constexpr int max_depth = 32;

Value convert(const nlohmann::json& json, int depth) {
    if (json.is_object()) {
        Value::Table table;
        // The root has depth 0, so containers at depths 0 to 31 are filled, while one at depth 32
        // comes back empty without its entries being visited.
        for (auto entry = json.begin(); depth < max_depth && entry != json.end(); ++entry) {
            table.push_back({entry.key(), convert(*entry, depth + 1)});
        }
        return Value(std::move(table));
    }
    if (json.is_array()) {
        Value::List list;
        for (auto element = json.begin(); depth < max_depth && element != json.end(); ++element) {
            list.push_back(convert(*element, depth + 1));
        }
        return Value(std::move(list));
    }
    if (json.is_string()) return Value(json.get<std::string>());
    if (json.is_boolean()) return Value(json.get<bool>());
    // Must come before the signed test, which is also true of unsigned numbers:
    // 18446744073709551615 would otherwise be read as a signed value.
    if (json.is_number_unsigned()) return Value::from_unsigned(json.get<std::uint64_t>());
    if (json.is_number_integer()) return Value(json.get<std::int64_t>());
    if (json.is_number_float()) return Value(json.get<double>());
    // Null ends up here and becomes the default Value.
    return {};
}

template <class Json>
Json build(const Value& value) {
    return std::visit(
        []<class T>(const T& item) -> Json {
            if constexpr (std::same_as<T, Value::Table>) {
                auto object = Json::object();
                // Assignment by key means that a repeated key keeps its last value.
                for (const auto& entry : item) object[entry.key] = build<Json>(entry.value);
                return object;
            } else if constexpr (std::same_as<T, Value::List>) {
                auto array = Json::array();
                for (const auto& element : item) array.push_back(build<Json>(element));
                return array;
            } else if constexpr (std::same_as<T, Value::DateTime>) {
                // JSON has no date type, so a date is written as null.
                return nullptr;
            } else {
                return item;
            }
        },
        value.data());
}

}  // namespace

Value value_of(const nlohmann::json& json) {
    return convert(json, 0);
}

nlohmann::json json_of(const Value& value) {
    return build<nlohmann::json>(value);
}

std::string json_text(const Value& value) {
    using Json = nlohmann::ordered_json;
    // The indent of -1 keeps the text on one line. With the replace handler, invalid UTF-8 turns
    // into replacement characters, where the default handler would throw.
    return build<Json>(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace trevale
