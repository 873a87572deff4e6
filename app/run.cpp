#include "app/run.hpp"

#include <cstdlib>

#include "app/application_context.hpp"
#include "app/crash.hpp"
#include "app/session_log.hpp"
#include "app/setup.hpp"
#include "app/shell.hpp"
#include "app/single_instance.hpp"
#include "base/log.hpp"
#include "base/process.hpp"
#include "base/version.hpp"
#include "win32/instance.hpp"
#include "win32/shell.hpp"
#include "win32/webview_guard/webview_guard.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib"};

// True when debugging variables were set without the opt-in, and have been removed.
bool scrub_debug_variables() {
    const bool present = environment_variable("WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS") ||
                         environment_variable("TREVALE_INITIAL_TAB");
    return !guard_webview_debug_env() && present;
}

[[noreturn]] void run_until_quit(Shell& shell, StartupConfig startup) {
    const int exit_code = shell.application->run(application_hooks(shell, std::move(startup)));
    // Windows would leave a dead icon in the notification area.
    shell.tray.icon.reset();
    flush_session_log();
    // No destructor may run: a task can be in a file dialog or a download, and would be waited for.
    std::_Exit(exit_code);
}

}  // namespace

int run(const host::AssetTable& page) {
    name_current_thread("main");
    const bool scrubbed = scrub_debug_variables();
    const auto instance = acquire_instance_mutex(instance_mutex_name());
    if (!instance && instance.error().is<Win32Error::AlreadyRunning>()) return EXIT_SUCCESS;

    const AppPaths paths = resolve_app_paths();
    const auto log = init_logging(paths.logs_dir);
    if (!instance) {
        logger.error("falha ao adquirir mutex de instância única", {{"err", instance.error()}});
        return EXIT_FAILURE;
    }
    logger.info("Trevale Macro iniciado (nova sessão de log)");
    logger.info("ambiente de execução",
                {{"elevated", is_process_elevated()}, {"canal", build_channel}, {"versao", package_version}});
    if (scrubbed) logger.info("webview debug vars removidas (sem opt-in)");

    install_panic_hook(paths.logs_dir);
    StartupConfig startup = load_startup_config(paths);
    auto application = host::Application::create(build_application_context(page));
    if (!application) {
        logger.error("falha fatal ao construir o aplicativo", {{"err", application.error()}});
        return EXIT_FAILURE;
    }
    Shell shell{.paths = paths, .application = std::move(*application)};
    run_until_quit(shell, std::move(startup));
}

}  // namespace trevale
