/*
 * Routes Windows faults and abort into the panic path, and describes code addresses for the
 * report. The exception filter and the backtrace both name places through module_relative, so
 * their lines can be resolved in the same way.
 */
#include <windows.h>

#include <array>
#include <csignal>

#include <fmt/core.h>

#include "app/crash.hpp"
#include "base/panic.hpp"
#include "win32/key_sender/shut_off.hpp"

namespace trevale::platform {
namespace {

// Modules load at varying addresses, so the offset is what stays comparable between runs:
// 0x7ff600001234 in a module based at 0x7ff600000000 ends in +0x1234. An address outside any
// module is printed as it is.
std::string module_relative(const void* address) {
    constexpr DWORD by_address =
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    HMODULE module = nullptr;
    std::array<wchar_t, 1024> path{};
    if (!GetModuleHandleExW(by_address, static_cast<LPCWSTR>(address), &module) ||
        GetModuleFileNameW(module, path.data(), path.size()) == 0) {
        return fmt::format("{}", address);
    }
    const auto offset = reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(module);
    return fmt::format("{}+{:#x}", path_text(Path(path.data()).filename()), offset);
}

LONG WINAPI on_unhandled_exception(EXCEPTION_POINTERS* pointers) {
    const EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
    // An uncaught C++ exception: its thrower goes on to std::terminate, which knows the message.
    constexpr DWORD gcc_throw = 0x2047'4343;
    if (record.ExceptionCode == gcc_throw) return EXCEPTION_CONTINUE_EXECUTION;
    // Describing the fault takes the heap and the loader's lock, and either may be what broke.
    shut_off_input();
    end_in_panic(fmt::format("{}\nexceção estruturada 0x{:08X}", module_relative(record.ExceptionAddress),
                             record.ExceptionCode));
}

}  // namespace

void route_faults_to_panic() {
    SetUnhandledExceptionFilter(on_unhandled_exception);
    std::signal(SIGABRT, [](int) { panic("abort"); });
}

std::string capture_backtrace() {
    std::array<void*, 62> frames{};
    // Skips one frame, this function's own, and returns how many entries were filled.
    const USHORT count = CaptureStackBackTrace(1, frames.size(), frames.data(), nullptr);
    std::string text;
    for (USHORT i = 0; i < count; ++i) {
        text += fmt::format("{}{:4}: {}", i > 0 ? "\n" : "", i, module_relative(frames[i]));
    }
    return text;
}

}  // namespace trevale::platform
