#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/window_info.hpp"
#include "win32/error.hpp"

namespace trevale {

// Whether web-view debugging is allowed. When it is not, its variables leave the environment.
bool guard_webview_debug_env();

// Keeps Alt and F10 from opening the window's menu, and starts following its modal loops. Call it on the
// window's own thread.
Win32Result<> block_keyboard_menu(WindowId window);
// Whether that window is being moved or resized, or shows a menu.
bool is_in_modal_loop();

enum class ProcessFailureKind : std::uint8_t {
    BrowserProcessExited,
    RenderProcessExited,
    RenderProcessUnresponsive,
    GpuProcessExited,
    UtilityProcessExited,
    OtherProcessFailed,
};

ProcessFailureKind process_failure_from_webview2(std::uint32_t kind);
std::string_view to_string(ProcessFailureKind kind);

// Whether the page is lost with that process.
constexpr bool is_fatal(ProcessFailureKind kind) {
    return kind <= ProcessFailureKind::RenderProcessUnresponsive;
}

struct CleanupReport {
    std::size_t matched = 0;
    std::size_t exited = 0;
    std::size_t still_running = 0;

    bool operator==(const CleanupReport&) const = default;
};

// A process known by its id and by when it began, in the system's 100 ns ticks. The system gives an ended
// process's id to later ones, which begin later.
struct ProcessStamp {
    std::uint32_t pid = 0;
    std::uint64_t created = 0;

    bool operator==(const ProcessStamp&) const = default;
};

// None when the process cannot be opened to ask.
std::optional<ProcessStamp> stamp_process(std::uint32_t pid);

// Ends the web-view processes that this process started, the one that is `root` if it still is, and their
// web-view descendants, and waits up to `time_limit` for all of them.
CleanupReport terminate_stray_webview_processes(std::optional<ProcessStamp> root,
                                                std::chrono::milliseconds time_limit);

}  // namespace trevale
