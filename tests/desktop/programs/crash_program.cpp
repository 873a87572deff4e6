// Makes the running trevale.exe fault on a new thread.
#include <windows.h>

#include <tlhelp32.h>

#include <string_view>

#include "base/handle_win.hpp"

namespace {

using trevale::OwnedHandle;

DWORD find_program() {
    const OwnedHandle processes(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32W entry{.dwSize = sizeof entry};
    for (BOOL more = Process32FirstW(processes.get(), &entry); more;
         more = Process32NextW(processes.get(), &entry)) {
        if (std::wstring_view(entry.szExeFile) == L"trevale.exe") return entry.th32ProcessID;
    }
    return 0;
}

}  // namespace

int wmain() {
    const OwnedHandle program(OpenProcess(PROCESS_ALL_ACCESS, FALSE, find_program()));
    const auto nowhere = reinterpret_cast<LPTHREAD_START_ROUTINE>(16);
    return CreateRemoteThread(program.get(), nullptr, 0, nowhere, nullptr, 0, nullptr) != nullptr ? 0 : 1;
}
