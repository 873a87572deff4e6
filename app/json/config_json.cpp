/*
 * Carries the configuration between JSON and its own type by way of the Value tree, leaving the
 * field rules to the store's reader and writer; a failed read passes on just the error's message.
 */
#include "app/json/config_json.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "app/json/json_value.hpp"
#include "core/store/config_value.hpp"

namespace trevale {

nlohmann::json to_json_value(const Config& config) {
    return json_of(config_to_value(config));
}

std::expected<Config, std::string> config_from_json(const nlohmann::json& json) {
    auto config = config_from_value(value_of(json), Dialect::Json);
    if (!config) return std::unexpected(config.error().message);
    return std::move(*config);
}

}  // namespace trevale
