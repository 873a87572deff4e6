#pragma once

#include <expected>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/config/config.hpp"

// The configuration as the settings page sends and receives it, under the keys of the file.
namespace trevale {

nlohmann::json to_json_value(const Config& config);

// Missing keys take their defaults and unknown ones are skipped. Does not validate.
std::expected<Config, std::string> config_from_json(const nlohmann::json& json);

}  // namespace trevale
