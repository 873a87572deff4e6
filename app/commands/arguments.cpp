/*
 * Turns the JSON arguments of a page's call into typed values, or into an error text.
 * Argument::read finds its key and settles the missing case, then from_json picks the conversion
 * by type at compile time. CallingWindow has a read of the same shape but takes its value from the
 * call itself, so a command can ask for it like an argument.
 */
#include "app/commands/arguments.hpp"

#include <concepts>
#include <utility>

#include <fmt/core.h>

#include "app/json/config_json.hpp"
#include "app/json/json_value.hpp"
#include "core/store/record_reader.hpp"
#include "host/call.hpp"
#include "win32/calibration_overlay/outcome.hpp"

namespace trevale {
namespace {

// mp_similar ignores template parameters, so optional<Config> matches optional<int> while Config
// does not.
template <class T>
constexpr bool is_optional = boost::mp11::mp_similar<T, std::optional<int>>::value;

template <class T>
Answer<T> from_json(const nlohmann::json& json) {
    if constexpr (is_optional<T>) {
        if (json.is_null()) return T{};
        // Unwraps one level and starts again: optional<Config> goes through the Config branch
        // below.
        auto present = from_json<typename T::value_type>(json);
        if (!present) return std::unexpected(present.error());
        return T(std::move(*present));
    } else if constexpr (std::same_as<T, Config>) {
        return config_from_json(json);
    } else {
        auto item = from_value<T>(value_of(json), Dialect::Json);
        if (!item) return std::unexpected(item.error().message);
        return std::move(*item);
    }
}

}  // namespace

template <class T>
Answer<T> Argument<T>::read(const host::Call& call) const {
    const auto given = call.arguments.find(key);
    if (given == call.arguments.end()) {
        if (is_optional<T>) return T{};
        return std::unexpected(fmt::format("Command {} needs the argument {}", call.command, key));
    }
    auto item = from_json<T>(*given);
    if (item) return item;
    return std::unexpected(
        fmt::format("Command {} needs a valid argument {}: {}", call.command, key, item.error()));
}

// The template's body is visible only here, so an Argument of a type not listed fails at link
// time.
template struct Argument<Config>;
template struct Argument<std::optional<Config>>;
template struct Argument<std::string>;
template struct Argument<std::optional<std::string>>;
template struct Argument<MacroMode>;
template struct Argument<CalibrationKind>;

Answer<std::string> CallingWindow::read(const host::Call& call) {
    return call.window_label;
}

}  // namespace trevale
