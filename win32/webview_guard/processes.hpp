#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "win32/webview_guard/webview_guard.hpp"

namespace trevale {

struct ProcessEntry {
    std::string exe_name;
    std::uint32_t pid = 0;
    std::uint32_t parent_pid = 0;
};

// The web-view processes that `own_pid` started, the one that is `root_pid`, and those that descend from
// these through web-view processes alone.
std::vector<std::uint32_t> select_stray_webview_processes(std::span<const ProcessEntry> processes,
                                                          std::uint32_t own_pid,
                                                          std::optional<std::uint32_t> root_pid);

// Empty when the system gives no snapshot.
std::vector<ProcessEntry> list_processes();

// A process that cannot be opened counts as matched only.
CleanupReport terminate_processes(std::span<const std::uint32_t> pids, std::chrono::milliseconds time_limit);

}  // namespace trevale
