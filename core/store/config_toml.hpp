#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "core/config/config.hpp"
#include "core/store/compat_trims.hpp"

// The configuration as TOML text. Nothing here validates or touches a file.
namespace trevale {

struct LoadedConfig {
    Config config;
    CompatTrims trims;
};

// Reads the text of this, an earlier or a later version. The error's first line is the reason; where a value
// is at fault, it also names the value's key path and, when known, its line, and a second line repeats the
// key path.
std::expected<LoadedConfig, std::string> parse_config_text(std::string_view text);

// The two writers succeed only with a text that reads back as `config`.

// Every setting, defaults included.
std::expected<std::string, std::string> to_toml_string(const Config& config);

// `existing` changed to hold the configuration, with its comments, order and unknown items kept. Only the
// shortcuts and bindings that the player deleted, and the keys of earlier versions, are removed. Fails on a
// text that is not TOML.
std::expected<std::string, std::string> carry_over_unknown_items(std::string_view existing,
                                                                 const Config& config);

}  // namespace trevale
