#include <windows.h>

#include "base/handle_win.hpp"
#include "base/text.hpp"
#include "base/thread.hpp"

namespace trevale::platform {

void thread_starting() {}

void thread_ended() {}

void thread_named(const char* name) {
    // Room for the crash hook to run in after a stack overflow.
    ULONG reserve = 128 * 1024;
    SetThreadStackGuarantee(&reserve);

    // The first releases of Windows 10 lack the call.
    auto* describe = find_export<HRESULT WINAPI(HANDLE, PCWSTR)>(GetModuleHandleW(L"kernelbase.dll"),
                                                                 "SetThreadDescription");
    if (describe != nullptr) describe(GetCurrentThread(), to_utf16(name).c_str());
}

}  // namespace trevale::platform
