#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/commands/command.hpp"
#include "app/engine/config_snapshot.hpp"
#include "app/json/payloads.hpp"

// The page edits a draft of the whole configuration, and never touches the file itself.
namespace trevale {

ConfigSnapshot get_config_revision(Shell& shell);
Config get_default_config(Shell& shell);

ConfigEvaluation evaluate_config(Shell& shell, Config draft);

// The settings of the draft that send the shortcut's key to the game.
Answer<std::vector<std::string>> game_key_uses(Shell& shell, Config draft, const std::string& hotkey);

// `base` is what the draft started from. The answer is the page's only news: no event follows.
Answer<ConfigSnapshot> save_config(Shell& shell, const Config& draft, const std::optional<Config>& base);

// These two wait for a file dialog, and give nothing when it is cancelled. An imported configuration is only
// read: it takes effect when the page saves it.
Answer<std::optional<ImportedConfig>> import_config_file(Shell& shell);
Answer<std::optional<std::string>> export_config_file(Shell& shell, Config draft);

}  // namespace trevale
