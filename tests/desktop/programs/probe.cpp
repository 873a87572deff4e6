// Prints, as JSON, the handles and threads of trevale.exe and the virtual keys that the system holds down.
#include <windows.h>
#include <winternl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/handle_win.hpp"

namespace {

std::string keys_down() {
    std::string list;
    for (int key = 1; key < 256; ++key) {
        // A negative result has the top bit set, so the key is down now; the low bit alone, a
        // press since an earlier call, stays positive and is left out.
        if (GetAsyncKeyState(key) < 0) list += (list.empty() ? "" : ",") + std::to_string(key);
    }
    return list;
}

}  // namespace

int wmain() {
    // Wine's GetProcessHandleCount always answers 0.
    auto* query = trevale::find_export<decltype(NtQuerySystemInformation)>(GetModuleHandleW(L"ntdll.dll"),
                                                                           "NtQuerySystemInformation");
    std::vector<char> buffer(1 << 20);
    // A process list that does not fit the fixed 1 MiB ends the program with 1 and no output.
    if (query(SystemProcessInformation, buffer.data(), buffer.size(), nullptr) != 0) return 1;

    for (const char* entry = buffer.data();;) {
        const auto& process = *reinterpret_cast<const SYSTEM_PROCESS_INFORMATION*>(entry);
        // Length counts bytes, so the eleven characters of trevale.exe come as 22.
        if (std::wstring_view(process.ImageName.Buffer, process.ImageName.Length / 2) == L"trevale.exe") {
            std::printf(R"({"handles":%lu,"threads":%lu,"keysDown":[%s]})", process.HandleCount,
                        process.NumberOfThreads, keys_down().c_str());
            return 0;
        }
        // The offset counts from the current entry, and 0 marks the last.
        if (process.NextEntryOffset == 0) return 1;
        entry += process.NextEntryOffset;
    }
}
