#include "app/settings_window/watchdog.hpp"

#include "app/settings_window/settings_window.hpp"
#include "app/shell.hpp"
#include "base/log.hpp"
#include "base/parker.hpp"
#include "base/saturating.hpp"
#include "win32/webview_guard/webview_guard.hpp"
#include "win32/window_focus.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::settings_window::watchdog"};

constexpr auto load_poll = 250ms;
constexpr auto load_limit = 3s;
constexpr auto visible_without_content_limit = 1s;

constexpr auto heartbeat_poll = 500ms;
constexpr std::uint64_t stale_heartbeat_ms = 5000;
constexpr auto stability_period = 15s;

class Watchdog {
public:
    Watchdog(Shell& shell, std::uint64_t generation)
        : shell_(shell), state_(shell.settings_window), generation_(generation) {}

    void run() const {
        if (await_content()) watch_heartbeat();
    }

private:
    // False once the window has been closed or replaced, or is about to be.
    bool is_current() const {
        return state_.current_generation == generation_ && !state_.recreating &&
               shell_.application->has_window(settings_window_label(generation_));
    }

    // None while the window's handle is not known yet.
    std::optional<WindowPresence> known_presence() const {
        const WindowId window = state_.window_handle;
        if (window == WindowId{}) return std::nullopt;
        return window_presence(window);
    }

    bool await_content() const {
        const Instant start = Clock::now();
        std::optional<Instant> visible_since;
        for (sleep_for(load_poll); is_current(); sleep_for(load_poll)) {
            const Instant now = Clock::now();
            const auto presence = known_presence();
            if (state_.is_ready()) {
                logger.info("Configurações carregadas", {{"event", "SETTINGS_READY"},
                                                         {"generation", generation_},
                                                         {"load_ms", to_ms(now - start)}});
                return true;
            }
            if (presence == WindowPresence::Missing) return fail_load("janela inválida");
            if (presence && presence != WindowPresence::Hidden) {
                visible_since = visible_since.value_or(now);
                if (now - *visible_since >= visible_without_content_limit) {
                    return fail_load("janela visível sem conteúdo");
                }
            }
            if (now - start >= load_limit) return fail_load("tempo de carregamento esgotado");
        }
        return false;
    }

    // True when the page turns out to be ready after all.
    bool fail_load(std::string_view reason) const {
        if (!is_current()) return false;
        if (state_.is_ready()) return true;
        if (state_.count_failure()) {
            logger.warn("Configurações não carregaram (WebView2 não respondeu); recriando a janela",
                        {{"event", "SETTINGS_TIMEOUT"}, {"reason", reason}});
            recreate_settings_window(shell_);
        } else {
            logger.error("Configurações continuam sem carregar após recriar; feche e abra de novo",
                         {{"event", "SETTINGS_FAILED"}, {"reason", reason}});
        }
        return false;
    }

    void watch_heartbeat() const {
        const Instant start = Clock::now();
        bool stable = false;
        bool was_in_front = true;
        for (sleep_for(heartbeat_poll); is_current(); sleep_for(heartbeat_poll)) {
            const auto presence = known_presence();
            if (!presence) continue;
            if (presence == WindowPresence::Missing) return;
            if (!stable && Clock::now() - start >= stability_period) {
                state_.failures = 0;
                stable = true;
            }
            // The browser slows the timers of a page that is behind, and a drag holds up its messages.
            const bool in_front = presence == WindowPresence::Foreground && !is_in_modal_loop();
            if (in_front && !was_in_front) state_.last_heartbeat_ms = state_.now_ms();
            was_in_front = in_front;

            const auto age_ms = saturating_sub(state_.now_ms(), state_.last_heartbeat_ms.load());
            if (in_front && age_ms >= stale_heartbeat_ms) return fail_heartbeat(age_ms);
        }
    }

    void fail_heartbeat(std::uint64_t age_ms) const {
        if (!is_current()) return;
        if (state_.count_failure()) {
            logger.warn("conteúdo das Configurações parou de responder (WebView2 caiu); recriando",
                        {{"event", "SETTINGS_CRASHED"}, {"heartbeat_age_ms", age_ms}});
            recreate_settings_window(shell_);
        } else {
            logger.error(
                "Configurações pararam de responder repetidamente; clique em Configurações para reabrir",
                {{"event", "SETTINGS_FAILED"}, {"heartbeat_age_ms", age_ms}});
        }
    }

    Shell& shell_;
    SettingsWindowState& state_;
    std::uint64_t generation_;
};

}  // namespace

void spawn_settings_watchdog(Shell& shell, std::uint64_t generation) {
    // Without its thread the window still works, unwatched.
    shell.tasks.spawn("trevale-settings-watchdog",
                      [&shell, generation] { Watchdog(shell, generation).run(); });
}

}  // namespace trevale
