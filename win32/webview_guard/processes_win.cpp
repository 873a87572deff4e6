#include "win32/webview_guard/processes.hpp"

#include <algorithm>
#include <string>

#include <windows.h>

#include <tlhelp32.h>

#include "base/clock.hpp"
#include "base/handle_win.hpp"
#include "base/text.hpp"

namespace trevale {

namespace {

// A process that cannot be opened to ask, such as the system's own, has none.
std::optional<std::uint64_t> creation_time(DWORD pid) {
    const OwnedHandle process{OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid)};
    FILETIME created{};
    FILETIME exited{};
    FILETIME kernel{};
    FILETIME user{};
    const bool known = process && GetProcessTimes(process.get(), &created, &exited, &kernel, &user) != FALSE;
    if (!known) return std::nullopt;
    return (std::uint64_t{created.dwHighDateTime} << 32) | created.dwLowDateTime;
}

}  // namespace

std::vector<ProcessEntry> list_processes() {
    std::vector<ProcessEntry> processes;
    const OwnedHandle snapshot{CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0)};
    if (!snapshot) return processes;

    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL found = Process32FirstW(snapshot.get(), &entry); found != FALSE;
         found = Process32NextW(snapshot.get(), &entry)) {
        processes.push_back({to_utf8(entry.szExeFile), entry.th32ProcessID, entry.th32ParentProcessID,
                             creation_time(entry.th32ProcessID)});
    }
    return processes;
}

namespace {

// The id was read from a snapshot, and the process may have ended since and left it to another.
bool still_webview(HANDLE process) {
    std::wstring image(32768, L'\0');
    auto size = static_cast<DWORD>(image.size());
    if (QueryFullProcessImageNameW(process, 0, image.data(), &size) == FALSE) return false;
    image.resize(size);
    return is_webview_image(to_utf8(image));
}

}  // namespace

CleanupReport terminate_processes(std::span<const std::uint32_t> pids, std::chrono::milliseconds time_limit) {
    // All are opened first: ending a parent may end its children and free their ids.
    std::vector<OwnedHandle> processes;
    for (const std::uint32_t pid : pids) {
        OwnedHandle process{
            OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid)};
        if (process && still_webview(process.get())) processes.push_back(std::move(process));
    }
    for (const OwnedHandle& process : processes) TerminateProcess(process.get(), 1);

    CleanupReport report{.matched = pids.size()};
    const Instant deadline = Clock::now() + time_limit;
    for (const OwnedHandle& process : processes) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        const auto timeout = static_cast<DWORD>(std::clamp<std::int64_t>(left.count(), 0, INFINITE));
        ++(WaitForSingleObject(process.get(), timeout) == WAIT_OBJECT_0 ? report.exited
                                                                        : report.still_running);
    }
    return report;
}

}  // namespace trevale
