#include "win32/webview_guard/webview_guard.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "base/process.hpp"
#include "base/text.hpp"
#include "win32/webview_guard/processes.hpp"

namespace trevale {

bool guard_webview_debug_env() {
    if (environment_variable("TREVALE_ALLOW_WEBVIEW_DEBUG") == "1") return true;
    set_environment_variable("WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS", std::nullopt);
    set_environment_variable("TREVALE_INITIAL_TAB", std::nullopt);
    return false;
}

ProcessFailureKind process_failure_from_webview2(std::uint32_t kind) {
    using enum ProcessFailureKind;
    constexpr std::array kinds{BrowserProcessExited, RenderProcessExited,  RenderProcessUnresponsive,
                               OtherProcessFailed,   UtilityProcessExited, OtherProcessFailed,
                               GpuProcessExited};
    return kind < kinds.size() ? kinds[kind] : OtherProcessFailed;
}

std::string_view to_string(ProcessFailureKind kind) {
    constexpr auto names = std::to_array<std::string_view>(
        {"browser_process_exited", "render_process_exited", "render_process_unresponsive",
         "gpu_process_exited", "utility_process_exited", "other_process_failed"});
    return names[std::to_underlying(kind)];
}

bool is_webview_image(std::string_view image_path) {
    const auto name_start = image_path.find_last_of("\\/");
    return equals_ignore_ascii_case(
        name_start == std::string_view::npos ? image_path : image_path.substr(name_start + 1), webview_image);
}

std::vector<std::uint32_t> select_stray_webview_processes(std::span<const ProcessEntry> processes,
                                                          std::uint32_t own_pid,
                                                          std::optional<std::uint32_t> root_pid) {
    std::vector<std::uint32_t> selected;
    const auto is_selected = [&selected](std::uint32_t pid) {
        return std::ranges::find(selected, pid) != selected.end();
    };
    // A child may be listed before its parent, so the passes go on until one adds nothing.
    for (bool added = true; added;) {
        added = false;
        for (const auto& [exe_name, pid, parent_pid] : processes) {
            if (pid == 0 || pid == own_pid || is_selected(pid)) continue;
            if (pid != root_pid && parent_pid != own_pid && !is_selected(parent_pid)) continue;
            if (!is_webview_image(exe_name)) continue;
            selected.push_back(pid);
            added = true;
        }
    }
    return selected;
}

CleanupReport terminate_stray_webview_processes(std::optional<std::uint32_t> root_pid,
                                                std::chrono::milliseconds time_limit) {
    return terminate_processes(select_stray_webview_processes(list_processes(), process_id(), root_pid),
                               time_limit);
}

}  // namespace trevale
