#pragma once

#include <chrono>
#include <cstdint>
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
    // When it began, in the system's 100 ns ticks; none when the process could not be opened to ask.
    std::optional<std::uint64_t> created;
};

inline constexpr std::string_view webview_image = "msedgewebview2.exe";

// Whether a process's image, by its file name or its whole path, is the web view's browser.
bool is_webview_image(std::string_view image_path);

// The web-view processes that `own_pid` started, the one that is `root_pid`, and those that descend from
// these through web-view processes alone. `own_pid` is among `processes`; a process with no creation time is
// never selected.
std::vector<std::uint32_t> select_stray_webview_processes(std::span<const ProcessEntry> processes,
                                                          std::uint32_t own_pid,
                                                          std::optional<std::uint32_t> root_pid);

// Empty when the system gives no snapshot.
std::vector<ProcessEntry> list_processes();

// A process that cannot be opened, or whose id has meanwhile passed to another program, counts as matched
// only.
CleanupReport terminate_processes(std::span<const std::uint32_t> pids, std::chrono::milliseconds time_limit);

}  // namespace trevale
