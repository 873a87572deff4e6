#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/store/value.hpp"

namespace trevale {

// Moves the settings that earlier versions kept elsewhere to their present keys. A value already standing
// under the present key wins.
void migrate_legacy_keys(Value& root);

// Whether the migration moves the setting at this path.
bool is_legacy_key(std::span<const std::string> path);

// Whether earlier versions had a shortcut of this name.
bool is_former_hotkey_slot(std::string_view name);

}  // namespace trevale
