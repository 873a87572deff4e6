#include "app/crash.hpp"

#include <exception>

#include <fmt/core.h>

#include "app/session_log.hpp"
#include "base/log.hpp"
#include "base/panic.hpp"
#include "base/process.hpp"
#include "base/thread.hpp"
#include "win32/key_sender/shut_off.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::crash"};

// Never freed: a panic may come while the process ends.
const Path* reports_dir = nullptr;

void panic_hook(std::string_view description) {
    shut_off_input();

    const char* thread = current_thread_name() != nullptr ? current_thread_name() : "sem-nome";
    const std::string report = fmt::format("Trevale Macro: panic na thread '{}'\n{}\n\nBacktrace:\n{}\n",
                                           thread, description, platform::capture_backtrace());
    // The report goes first, since the failure may have left the logger's lock taken.
    write_file(*reports_dir / fmt::format("panic-{}.txt", local_timestamp()), report);
    logger.error(description, {{"event", "PANIC"}, {"thread", thread}});
    flush_session_log();
}

[[noreturn]] void on_terminate() {
    // Describing the failure takes memory, and the lack of it may be the failure.
    shut_off_input();
    try {
        if (const auto pending = std::current_exception()) std::rethrow_exception(pending);
    } catch (const std::exception& exception) {
        panic(fmt::format("exceção não tratada: {}", exception.what()));
    } catch (...) {
        panic("exceção não tratada");
    }
    panic("std::terminate");
}

}  // namespace

void install_panic_hook(const Path& logs_dir) {
    reports_dir = new Path(logs_dir);
    set_panic_hook(panic_hook);
    std::set_terminate(on_terminate);
    platform::route_faults_to_panic();
}

}  // namespace trevale
