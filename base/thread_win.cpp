#include <windows.h>

#include "base/handle_win.hpp"
#include "base/text.hpp"
#include "base/thread.hpp"

namespace trevale::platform {

void thread_starting() {}

void thread_ended() {}

void describe_thread(const char* name) {
    // The first releases of Windows 10 lack the call.
    auto* describe = find_export<HRESULT WINAPI(HANDLE, PCWSTR)>(GetModuleHandleW(L"kernelbase.dll"),
                                                                 "SetThreadDescription");
    if (describe != nullptr) describe(GetCurrentThread(), to_utf16(name).c_str());
}

}  // namespace trevale::platform
