#pragma once

#include "app/startup_config.hpp"
#include "host/application.hpp"

namespace trevale {

struct Shell;

// What the host needs to run the program. Its setup step creates the tray icon, starts the engine, and
// opens the settings when the player has yet to choose the game's window. A failure there is fatal.
host::Application::Hooks application_hooks(Shell& shell, StartupConfig startup);

}  // namespace trevale
