/*
 * Creates the named mutex and the exit event, and hands each handle to a shared owner that closes
 * it.
 */
#include "win32/instance.hpp"

#include <windows.h>

#include "base/text.hpp"

namespace trevale {

Win32Result<KernelObject> acquire_instance_mutex(std::string_view name) {
    const std::wstring wide_name = to_utf16(name);
    SetLastError(ERROR_SUCCESS);
    HANDLE handle = CreateMutexW(nullptr, FALSE, wide_name.c_str());
    if (handle == nullptr) return last_api_failure("CreateMutexW");
    // Read at once, before another call can replace the error. An existing mutex still yields a
    // handle, so it gets its owner before the failure returns.
    const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
    KernelObject mutex{handle, CloseHandle};
    if (existed) return win32_failure(Win32Error::AlreadyRunning{});
    return mutex;
}

Win32Result<ExitEvent> ExitEvent::create(std::string_view name) {
    const std::wstring wide_name = to_utf16(name);
    // Auto-reset and unsignalled at first: one signal ends one wait.
    HANDLE handle = CreateEventW(nullptr, FALSE, FALSE, wide_name.c_str());
    if (handle == nullptr) return last_api_failure("CreateEventW");
    return ExitEvent{KernelObject{handle, CloseHandle}};
}

bool ExitEvent::wait() const {
    return WaitForSingleObject(event_.get(), INFINITE) == WAIT_OBJECT_0;
}

}  // namespace trevale
