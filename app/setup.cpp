#include "app/setup.hpp"

#include "app/application_context.hpp"
#include "app/commands/invoke_handler.hpp"
#include "app/json/payloads.hpp"
#include "app/quit.hpp"
#include "app/settings_window/settings_window.hpp"
#include "app/shell.hpp"
#include "app/single_instance.hpp"
#include "app/update/startup_check.hpp"
#include "base/log.hpp"
#include "base/panic.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib"};

ShellCallbacks shell_callbacks(Shell& shell) {
    host::Application& application = *shell.application;
    return {
        .config_updated =
            [&](const ConfigSnapshot& snapshot) { application.emit("config-updated", to_json(snapshot)); },
        .hotkey_captured =
            [&](const std::string& hotkey) { application.emit("hotkey-captured", to_json(hotkey)); },
        .hotkey_capture_cancelled = [&] { application.emit("hotkey-capture-cancelled", "null"); },
        .calibration_finished =
            [&](const CalibrationResult& result) {
                application.emit("calibration-finished", to_json(result));
            },
        .controller_switched = [&](bool enabled) { set_tray_controller_label(shell, enabled); },
        .open_settings_window = [&] { application.post([&] { open_settings_window(shell); }); },
        .restore_settings_window = [&] { application.post([&] { restore_settings_window(shell); }); },
        .request_quit = [&](std::string_view source) { request_quit_on_main_thread(shell, source); },
    };
}

Win32Result<> setup_app(Shell& shell, const StartupConfig& startup) {
    logger.info("versão efetiva do app",
                {{"canal", build_channel}, {"versao", effective_app_version(shell)}});
    if (auto tray = build_tray(shell, startup.config.general.use_controller); !tray) return tray;

    auto engine = EngineHandle::start(shell.paths, startup, shell_callbacks(shell));
    if (!engine) return std::unexpected(engine.error());
    shell.engine = std::move(*engine);
    spawn_exit_event_watcher(shell);
    spawn_startup_update_check(shell);

    const bool first_use = startup.startup_warning || !startup.config.target_window.is_set();
    if (first_use) {
        logger.info("nenhuma janela-alvo configurada; abrindo Configurações no primeiro uso");
        open_settings_window(shell);
    }
    return {};
}

}  // namespace

host::Application::Hooks application_hooks(Shell& shell, StartupConfig startup) {
    return {
        .setup =
            [&shell, startup = std::move(startup)] {
                if (const auto done = setup_app(shell, startup); !done) panic(to_string(done.error()));
            },
        .commands = [&shell](host::Call& call) { return invoke_handler(shell, call); },
        // Closing the settings leaves the program in the notification area.
        .may_exit = [&shell] { return shell.tray.quitting.load(); },
    };
}

}  // namespace trevale
