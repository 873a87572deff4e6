#pragma once

#include <memory>

#include "app/engine/engine_handle.hpp"
#include "app/paths.hpp"
#include "app/settings_window/state.hpp"
#include "app/tray.hpp"
#include "app/update/pending.hpp"
#include "host/application.hpp"
#include "host/task_pool.hpp"

namespace trevale {

// What lives for as long as the program runs. Each member may use those above it.
struct Shell {
    const AppPaths paths;
    const std::unique_ptr<host::Application> application;
    TrayState tray;
    SettingsWindowState settings_window;
    PendingUpdateState pending_updates;
    std::unique_ptr<EngineHandle> engine;  // set by the setup step, before any window exists
    host::TaskPool tasks;
};

inline std::string_view effective_app_version(const Shell& shell) {
    return shell.application->context().version;
}

}  // namespace trevale
