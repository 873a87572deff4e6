#include "win32/webview_guard/processes.hpp"

#include <algorithm>

#include <windows.h>

#include <tlhelp32.h>

#include "base/handle_win.hpp"
#include "base/text.hpp"

namespace trevale {

namespace {

std::uint64_t ticks(const FILETIME& time) {
    return (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
}

}  // namespace

std::uint64_t system_time() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return ticks(now);
}

std::vector<ProcessEntry> list_processes() {
    std::vector<ProcessEntry> processes;
    const OwnedHandle snapshot{CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0)};
    if (!snapshot) return processes;

    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL found = Process32FirstW(snapshot.get(), &entry); found != FALSE;
         found = Process32NextW(snapshot.get(), &entry)) {
        processes.push_back({to_utf8(entry.szExeFile), entry.th32ProcessID, entry.th32ParentProcessID});
    }
    return processes;
}

void CloseProcess::operator()(void* process) const {
    CloseHandle(process);
}

OpenedProcess open_process(std::uint32_t pid, ProcessAccess access) {
    const DWORD rights = access == ProcessAccess::End
                             ? SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION
                             : PROCESS_QUERY_LIMITED_INFORMATION;
    return OpenedProcess{OpenProcess(rights, FALSE, pid)};
}

std::optional<std::uint64_t> creation_time(const OpenedProcess& process) {
    FILETIME created{};
    FILETIME exited{};
    FILETIME kernel{};
    FILETIME user{};
    if (GetProcessTimes(process.get(), &created, &exited, &kernel, &user) == FALSE) return std::nullopt;
    return ticks(created);
}

void terminate_process(const OpenedProcess& process) {
    TerminateProcess(process.get(), 1);
}

bool wait_for_exit(const OpenedProcess& process, std::chrono::milliseconds time_limit) {
    const auto timeout = static_cast<DWORD>(std::clamp<std::int64_t>(time_limit.count(), 0, INFINITE));
    return WaitForSingleObject(process.get(), timeout) == WAIT_OBJECT_0;
}

}  // namespace trevale
