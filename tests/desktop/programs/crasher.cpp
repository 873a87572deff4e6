// Starts up as the program does, then fails on a worker thread in the way that its argument names.
#include <cstdlib>
#include <stdexcept>

#include "app/crash.hpp"
#include "app/paths.hpp"
#include "app/session_log.hpp"
#include "base/panic.hpp"

namespace {

[[gnu::noipa]] void fail_on_purpose(std::wstring_view how, volatile int* nowhere) {
    if (how == L"invariant") trevale::invariant(false, "de propósito");
    if (how == L"exception") throw std::runtime_error("de propósito");
    if (how == L"abort") std::abort();
    *nowhere = 1;
    *nowhere = 2;
}

}  // namespace

int wmain(int /*argc*/, wchar_t** argv) {
    using namespace trevale;
    const AppPaths paths = resolve_app_paths();
    const auto guard = init_logging(paths.logs_dir);
    install_panic_hook(paths.logs_dir);
    const auto worker = Thread::spawn("trevale-worker", [argv] { fail_on_purpose(argv[1], nullptr); });
    return 0;
}
