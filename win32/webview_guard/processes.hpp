#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "win32/webview_guard/webview_guard.hpp"

namespace trevale {

struct ProcessEntry {
    std::string exe_name;
    std::uint32_t pid = 0;
    std::uint32_t parent_pid = 0;
    // When it began, in the system's 100 ns ticks; none when it was not asked or could not be opened to ask.
    std::optional<std::uint64_t> created;
};

inline constexpr std::string_view webview_image = "msedgewebview2.exe";

// Whether a process's image, by its file name or its whole path, is the web view's browser.
bool is_webview_image(std::string_view image_path);

// Whether the clean-up asks when the process began: only this process and the web view's, since opening
// any other, such as the game, may be logged or refused by its anti-cheat.
bool needs_creation_time(const ProcessEntry& process, std::uint32_t own_pid);

// The web-view processes that `own_pid` started, the one that is `root`, and those that descend from these
// through web-view processes alone. `own_pid` is among `processes`; a process with no creation time is
// never selected.
std::vector<ProcessStamp> select_stray_webview_processes(std::span<const ProcessEntry> processes,
                                                         std::uint32_t own_pid,
                                                         std::optional<ProcessStamp> root);

// A process that cannot be opened, or whose id has meanwhile passed to another, counts as matched only.
CleanupReport terminate_processes(std::span<const ProcessStamp> processes,
                                  std::chrono::milliseconds time_limit);

// What the system does, and nothing more.

// The time of day in the ticks of creation times, and as coarse as the system's own clock.
std::uint64_t system_time();
// Names, ids and parents, without creation times; empty when the system gives no snapshot.
std::vector<ProcessEntry> list_processes();

struct CloseProcess {
    void operator()(void* process) const;
};
// Null when the process could not be opened.
using OpenedProcess = std::unique_ptr<void, CloseProcess>;

// `End` also allows ending the process and waiting for it.
enum class ProcessAccess : std::uint8_t { Query, End };

OpenedProcess open_process(std::uint32_t pid, ProcessAccess access);
std::optional<std::uint64_t> creation_time(const OpenedProcess& process);
void terminate_process(const OpenedProcess& process);
// Whether it ended within `time_limit`.
bool wait_for_exit(const OpenedProcess& process, std::chrono::milliseconds time_limit);

}  // namespace trevale
