#pragma once

#include <string>

namespace trevale {

struct Shell;

// The default name, unless the environment gives another.
std::string instance_mutex_name();

// When the environment names an exit event of an allowed form, quits once that is signalled.
void spawn_exit_event_watcher(Shell& shell);

}  // namespace trevale
