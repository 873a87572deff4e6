#include "app/single_instance.hpp"

#include "app/quit.hpp"
#include "base/log.hpp"
#include "base/process.hpp"
#include "base/text.hpp"
#include "base/thread.hpp"
#include "win32/instance.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib"};

bool is_exit_event_of(std::string_view mutex_name, std::string_view event_name) {
    return event_name == exit_event_name_for(mutex_name) &&
           is_allowed_exit_event_name(event_name, mutex_name);
}

}  // namespace

std::string instance_mutex_name() {
    const auto name = environment_variable("TREVALE_INSTANCE_MUTEX");
    return name && !trim(*name).empty() ? *name : std::string(default_instance_mutex_name);
}

void spawn_exit_event_watcher(Shell& shell) {
    const auto name = environment_variable("TREVALE_EXIT_EVENT");
    if (!name) return;
    if (!is_exit_event_of(trim(instance_mutex_name()), trim(*name))) {
        return logger.warn("TREVALE_EXIT_EVENT fora do padrão permitido, ignorado");
    }
    auto event = ExitEvent::create(trim(*name));
    if (!event) return logger.warn("sinal de saída ignorado (evento indisponível)");

    auto watcher = Thread::spawn("trevale-shutdown-event", [&shell, exit_event = std::move(*event)] {
        if (!exit_event.wait()) return logger.warn("sinal de saída com espera inválida, ignorado");
        request_quit_on_main_thread(shell, "smoke-event");
    });
    if (!watcher) return logger.warn("falha ao criar thread do sinal de saída", {{"err", watcher.error()}});
    // Nothing but the event or the end of the process ends its wait.
    watcher->detach();
}

}  // namespace trevale
