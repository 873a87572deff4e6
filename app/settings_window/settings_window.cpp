#include "app/settings_window/settings_window.hpp"

#include "app/settings_window/watchdog.hpp"
#include "app/shell.hpp"
#include "base/log.hpp"
#include "base/parker.hpp"
#include "base/process.hpp"
#include "base/text.hpp"
#include "win32/webview_guard/webview_guard.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::settings_window"};

constexpr auto stray_process_limit = 1s;
constexpr auto destroy_limit = 1500ms;
constexpr auto destroy_poll = 50ms;

// The browser needs a moment to let go of its data folder, and gets a longer one on the last try.
constexpr Duration rebuild_pause(std::uint32_t failures) {
    return failures < 2 ? 300ms : 800ms;
}

host::WindowOptions window_options(const Shell& shell, std::uint64_t generation) {
    const bool debugging = guard_webview_debug_env();
    const auto debug_suffix = [debugging](std::string_view separator, std::string_view variable) {
        const std::string value(trim(environment_variable(variable).value_or("")));
        return debugging && !value.empty() ? std::string(separator) + value : std::string();
    };
    return {
        .label = settings_window_label(generation),
        .page = "index.html" + debug_suffix("#", "TREVALE_INITIAL_TAB"),
        .title = "Trevale Macro — Configurações",
        .inner_size = {900, 630},
        .min_inner_size = {660, 520},
        .background = {8, 12, 21, 255},
        // The graphics card belongs to the game.
        .browser_arguments = "--disable-gpu --disable-gpu-compositing" +
                             debug_suffix(" ", "WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS"),
        .user_data_dir = shell.paths.data_dir / "webview2",
        .developer_tools = debugging,
    };
}

std::shared_ptr<host::WebWindow> find_settings_window(const Shell& shell) {
    const auto label = shell.settings_window.current_label();
    return label ? shell.application->find_webview_window(*label) : nullptr;
}

void reveal_settings_window(host::WebWindow& window) {
    window.unminimize();
    window.show();
    window.focus();
}

void on_webview2_process_failed(Shell& shell, std::uint64_t generation,
                                std::optional<std::uint32_t> reported) {
    SettingsWindowState& state = shell.settings_window;
    if (state.current_generation != generation || state.recreating) return;

    const auto kind =
        reported ? process_failure_from_webview2(*reported) : ProcessFailureKind::OtherProcessFailed;
    logger.warn("WebView2 reportou falha de processo", {{"event", "SETTINGS_PROCESS_FAILED"},
                                                        {"generation", generation},
                                                        {"kind", kind},
                                                        {"fatal", is_fatal(kind)}});
    if (!is_fatal(kind)) return;
    if (state.count_failure()) return recreate_settings_window(shell);
    logger.error("WebView2 falhou repetidamente; clique em Configurações para tentar de novo",
                 {{"event", "SETTINGS_FAILED"}, {"generation", generation}, {"reason", kind}});
}

void attach_webview2_monitor(Shell& shell, host::WebWindow& window, std::uint64_t generation) {
    const auto pid = window.watch_processes([&shell, generation](std::optional<std::uint32_t> kind) {
        on_webview2_process_failed(shell, generation, kind);
    });
    if (!pid) {
        logger.warn("não foi possível anexar monitor WebView2",
                    {{"err", pid.error()}, {"generation", generation}});
    } else if (!*pid) {
        logger.info("monitor WebView2 anexado (PID indisponível)", {{"generation", generation}});
    } else {
        // Read now, while the process surely holds the id, so that the clean-up knows it from a later one.
        SettingsWindowState& state = shell.settings_window;
        if (state.current_generation == generation) state.browser.store(stamp_process(**pid));
        logger.info("monitor WebView2 anexado", {{"generation", generation}, {"browser_pid", **pid}});
    }
}

void on_settings_window_created(Shell& shell, host::WebWindow& window, std::uint64_t generation) {
    SettingsWindowState& state = shell.settings_window;
    if (state.current_generation == generation) state.window_handle = window.native_handle();
    if (const auto blocked = block_keyboard_menu(window.native_handle()); !blocked) {
        logger.warn("não foi possível bloquear o menu de teclado das Configurações",
                    {{"err", blocked.error()}});
    }
    attach_webview2_monitor(shell, window, generation);
    logger.info("janela de Configurações aberta sob demanda", {{"generation", generation}});
    spawn_settings_watchdog(shell, generation);
}

void on_settings_window_destroyed(Shell& shell) {
    // A capture that the page started would go on swallowing the next key.
    if (shell.engine) shell.engine->hooks().end_capture();
    logger.info("janela de Configurações destruída (WebView2 liberado)");
}

void create_settings_window(Shell& shell) {
    SettingsWindowState& state = shell.settings_window;
    if (state.phase == SettingsPhase::Installing) {
        return logger.info("instalação em curso; criação das Configurações adiada");
    }
    if (!state.change_phase(SettingsPhase::Idle, SettingsPhase::Creating)) return;

    state.window_handle = WindowId{};
    state.browser.store(std::nullopt);
    const std::uint64_t generation = ++state.current_generation;
    const auto created = [&shell, generation](const Win32Result<host::WebWindow*>& window) {
        if (window) {
            on_settings_window_created(shell, **window, generation);
        } else {
            logger.error("falha ao criar janela de Configurações sob demanda", {{"err", window.error()}});
        }
        shell.settings_window.change_phase(SettingsPhase::Creating, SettingsPhase::Idle);
    };
    // Nothing more is logged until the web view is up or has failed, which may take a while.
    logger.debug("criando janela de Configurações", {{"generation", generation}});
    shell.application->create_window(
        window_options(shell, generation),
        {.created = created, .destroyed = [&shell] { on_settings_window_destroyed(shell); }});
}

void end_stuck_browser(std::optional<ProcessStamp> browser) {
    const auto report = terminate_stray_webview_processes(browser, stray_process_limit);
    if (report.matched == 0) return;
    logger.info("processo filho msedgewebview2.exe travado encerrado antes da recriação",
                {{"event", "SETTINGS_WEBVIEW_TERMINATED"},
                 {"matched", report.matched},
                 {"terminated", report.exited},
                 {"still_running", report.still_running}});
}

void destroy_and_wait(host::Application& application, const std::string& label) {
    application.post([&application, label] {
        if (const auto window = application.find_webview_window(label)) window->destroy();
    });
    const Instant deadline = Clock::now() + destroy_limit;
    while (application.has_window(label) && Clock::now() < deadline) sleep_for(destroy_poll);
}

void rebuild(Shell& shell) {
    SettingsWindowState& state = shell.settings_window;
    const auto label = state.current_label();
    end_stuck_browser(*state.browser.load());
    if (label) destroy_and_wait(*shell.application, *label);
    sleep_for(rebuild_pause(state.failures));
    shell.application->post([&shell] {
        // From here the phase keeps others away, until the web view is up.
        create_settings_window(shell);
        shell.settings_window.recreating = false;
    });
}

}  // namespace

void open_settings_window(Shell& shell) {
    SettingsWindowState& state = shell.settings_window;
    if (state.phase == SettingsPhase::Installing) {
        return logger.info("instalação em curso; abertura das Configurações adiada");
    }
    // The player's request starts a new series of attempts.
    state.failures = 0;
    if (state.recreating || state.phase == SettingsPhase::Creating) {
        return logger.debug("Configurações já em criação", {{"recreating", state.recreating.load()}});
    }

    const auto window = find_settings_window(shell);
    if (!window) return create_settings_window(shell);
    if (state.is_ready() && !state.given_up) return reveal_settings_window(*window);
    logger.warn("janela de Configurações sem conteúdo; recriando", {{"event", "SETTINGS_RECREATE"}});
    recreate_settings_window(shell);
}

void restore_settings_window(Shell& shell) {
    const auto window = find_settings_window(shell);
    if (window && shell.settings_window.is_ready()) reveal_settings_window(*window);
}

void mark_shown_and_reveal(Shell& shell, std::string_view label) {
    shell.settings_window.mark_shown(label);
    if (const auto window = shell.application->find_webview_window(label)) reveal_settings_window(*window);
}

bool is_settings_window_open(const Shell& shell) {
    const SettingsWindowState& state = shell.settings_window;
    if (state.recreating || state.phase == SettingsPhase::Creating) return true;
    const auto label = state.current_label();
    return label && shell.application->has_window(*label);
}

void recreate_settings_window(Shell& shell) {
    if (shell.settings_window.recreating.exchange(true)) return;
    const auto started = shell.tasks.spawn("trevale-settings-recreate", [&shell] { rebuild(shell); });
    if (started) return;
    shell.settings_window.recreating = false;
    logger.error("falha ao recriar janela de Configurações", {{"err", started.error()}});
}

}  // namespace trevale
