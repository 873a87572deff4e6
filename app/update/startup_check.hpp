#pragma once

namespace trevale {

struct Shell;

// Looks for an update a few seconds from now, if the settings allow it. What it finds is announced to the
// page, and installed only when the player has opted in, is idle and says yes. No failure goes past the log.
void spawn_startup_update_check(Shell& shell);

}  // namespace trevale
