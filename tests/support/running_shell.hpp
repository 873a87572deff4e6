/*
 * Starts the shell on a simulated host when constructed and stops it when destroyed, with its
 * files in a scratch folder.
 */
#pragma once

#include "app/application_context.hpp"
#include "app/setup.hpp"
#include "app/shell.hpp"
#include "tests/support/portable/scratch_folder.hpp"
#include "tests/support/simulated_desktop.hpp"
#include "tests/support/simulated_host.hpp"

namespace trevale::test {

// The whole program from its setup step on, on the simulated desktop and host.
struct RunningShell {
    explicit RunningShell(StartupConfig startup = {}) {
        // The host needs its window's handle before it starts.
        host.window_handle = desktop.open_window({.title = "Configurações", .visible = false});
        host.start(*shell.application, application_hooks(shell, std::move(startup)));
    }
    ~RunningShell() { host.stop(); }

    // The order of the members matters: the shell's paths come from the folder, and destruction in
    // reverse lets the desktop outlive the host and shell.
    ScratchFolder folder;
    SimulatedDesktop desktop;
    SimulatedHost host;
    Shell shell{.paths = {folder.path(), folder.path() / "trevale.toml", folder.path() / "logs"},
                .application = host::Application::create(build_application_context({})).value()};
};

}  // namespace trevale::test
