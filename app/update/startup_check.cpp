#include "app/update/startup_check.hpp"

#include "app/settings_window/settings_window.hpp"
#include "app/shell.hpp"
#include "app/update/install_guard.hpp"
#include "app/update/source.hpp"
#include "app/update/updater.hpp"
#include "base/log.hpp"
#include "base/parker.hpp"
#include "win32/shell.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib"};

constexpr Duration startup_delay = 5s;

// It can change at any moment, so each decision takes it afresh.
struct UserActivity {
    bool session_active;
    bool settings_open;
    bool game_focused;

    bool forbids_closing() const { return session_active || settings_open; }
    bool forbids_asking() const { return forbids_closing() || game_focused; }
};

UserActivity probe_user_activity(const Shell& shell) {
    return {.session_active = shell.engine->is_session_active(),
            .settings_open = is_settings_window_open(shell),
            .game_focused = shell.engine->status().tracker.focus_status().focus.is_focused()};
}

std::optional<std::string> download_if_idle(Shell& shell, const AvailableUpdate& update, bool auto_install) {
    const LogField version{"versao", update.version};
    if (const auto activity = probe_user_activity(shell); !auto_install || activity.forbids_asking()) {
        logger.info("update disponível; aguardando ação do usuário",
                    {version,
                     {"auto_install", auto_install},
                     {"session_active", activity.session_active},
                     {"settings_open", activity.settings_open},
                     {"game_focused", activity.game_focused}});
        return std::nullopt;
    }

    const InstallGuard guard(shell.settings_window);
    if (!guard.held()) {
        logger.info("instalação já em curso; aguardando", {version});
        return std::nullopt;
    }
    auto installer = download_update(update);
    if (!installer) {
        logger.warn("download do update falhou (fail-open)", {{"err", installer.error()}});
        return std::nullopt;
    }
    logger.info("update baixado; pedindo confirmação", {version});
    return std::move(*installer);
}

void handle_startup_update(Shell& shell, const AvailableUpdate& update, bool auto_install,
                           std::string_view channel) {
    const auto installer = download_if_idle(shell, update, auto_install);
    publish_pending_update(shell, update.version, channel);
    if (!installer) return;

    const LogField version{"versao", update.version};
    if (probe_user_activity(shell).forbids_asking()) {
        return logger.info("atividade após o download; sem popup (pendente na UI)", {version});
    }
    if (!ask_install_update(update.version) || probe_user_activity(shell).forbids_closing()) {
        return logger.info("update adiado pelo usuário ou atividade após download (pendente na UI)",
                           {version});
    }

    const InstallGuard guard(shell.settings_window);
    if (!guard.held()) return logger.info("instalação já em curso após confirmação; aguardando", {version});
    // The settings could still be opened until the guard was taken.
    if (probe_user_activity(shell).forbids_closing()) {
        return logger.info("auto-install adiado (atividade após confirmação)", {version});
    }
    if (const auto installed = install_update(shell, update, *installer); !installed) {
        logger.warn("auto-install falhou (fail-open)", {{"err", installed.error()}});
        publish_pending_update(shell, update.version, channel);
    }
}

void startup_update_check_thread(Shell& shell, std::string_view channel, bool auto_install) {
    sleep_for(startup_delay);
    const auto found = check_update(shell, channel);
    if (!found) return logger.info("update indisponível na abertura (fail-open)", {{"err", found.error()}});
    if (*found) handle_startup_update(shell, **found, auto_install, channel);
}

}  // namespace

void spawn_startup_update_check(Shell& shell) {
    const UpdatesConfig settings = shell.engine->store().snapshot().config.updates;
    if (!settings.auto_check_enabled)
        return logger.info("checagem automática de updates desligada nas Configurações");
    if (!update_feed_configured())
        return logger.info("feed de updates não configurado (M2); auto-check pulado");

    auto thread = Thread::spawn("trevale-update-check", [&shell, settings] {
        startup_update_check_thread(shell, enum_name(settings.channel), settings.auto_install_on_startup);
    });
    if (!thread)
        return logger.warn("falha ao criar thread de checagem de updates", {{"err", thread.error()}});
    // It may be waiting for the player's answer when the program ends.
    thread->detach();
}

}  // namespace trevale
