#pragma once

#include <optional>
#include <string>

#include "app/paths.hpp"
#include "core/config/config.hpp"

namespace trevale {

struct StartupConfig {
    Config config;
    // What went wrong or was adapted on the way, for the player.
    std::optional<std::string> startup_warning = std::nullopt;
    // The configuration file could be neither loaded nor copied aside; see ConfigFile.
    bool copy_aside_first = false;
};

// Loads the configuration file, or creates it from an earlier version's files or from the defaults. Whatever
// happens, the result is a valid configuration.
StartupConfig load_startup_config(const AppPaths& paths);

}  // namespace trevale
