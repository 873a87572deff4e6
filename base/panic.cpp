#include "base/panic.hpp"

#include <atomic>
#include <cstdio>
#include <utility>

#include <fmt/core.h>

#include "base/parker.hpp"
#include "base/process.hpp"

namespace trevale {
namespace {

std::atomic<PanicHook> panic_hook{nullptr};
std::atomic<bool> some_thread_panics{false};
thread_local bool this_thread_panics = false;

}  // namespace

void set_panic_hook(PanicHook hook) {
    panic_hook = hook;
}

void end_in_panic(std::string_view description) {
    // A failure inside the hook ends the process; one on another thread lets the first report finish.
    if (std::exchange(this_thread_panics, true)) abort_process();
    if (some_thread_panics.exchange(true)) {
        sleep_for(10s);
    } else if (const PanicHook hook = panic_hook) {
        hook(description);
    }
    std::fprintf(stderr, "panic: %.*s\n", static_cast<int>(description.size()), description.data());
    std::fflush(stderr);
    abort_process();
}

void panic(std::string_view message, std::source_location where) {
    end_in_panic(fmt::format("{}:{}:{}\n{}", where.file_name(), where.line(), where.column(), message));
}

}  // namespace trevale
