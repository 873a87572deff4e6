#pragma once

#include <cstdint>

namespace trevale {

struct Shell;

// A page can fail with no error reaching us. This watches one generation of the settings window, first
// for its page to draw itself and then for its heartbeat, and has it rebuilt when either fails.
void spawn_settings_watchdog(Shell& shell, std::uint64_t generation);

}  // namespace trevale
