#pragma once

#include "core/keys.hpp"

namespace trevale {

// Both read the system's key state, which also counts the keys that this program injects.
Modifiers modifier_snapshot();
bool is_key_physically_down(KeyCode key);

}  // namespace trevale
