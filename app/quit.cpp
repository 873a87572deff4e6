#include "app/quit.hpp"

#include "app/shell.hpp"
#include "base/log.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::tray"};

}  // namespace

void request_quit(Shell& shell, std::string_view source) {
    logger.info("encerramento solicitado", {{"source", source}});
    shell.tray.quitting = true;
    if (shell.engine) shell.engine->shutdown();
    shell.application->exit(0);
}

void request_quit_on_main_thread(Shell& shell, std::string_view source) {
    // This is refused only when the program is already on its way out.
    shell.application->post([&shell, source = std::string(source)] { request_quit(shell, source); });
}

}  // namespace trevale
