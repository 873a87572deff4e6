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

// Ends the web-view processes that this process started or that descend from `root_pid`, and waits up to
// `time_limit` for all of them.
CleanupReport terminate_stray_webview_processes(std::optional<std::uint32_t> root_pid,
                                                std::chrono::milliseconds time_limit);

}  // namespace trevale
