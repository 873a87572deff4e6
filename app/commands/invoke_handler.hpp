#pragma once

#include "app/commands/command.hpp"
#include "host/command_handler.hpp"

namespace trevale {

// Answers one call of the settings page, at once or from a task. False, with the call untouched, for a name
// that is no command. Main thread only.
bool invoke_handler(Shell& shell, host::Call& call);

}  // namespace trevale
