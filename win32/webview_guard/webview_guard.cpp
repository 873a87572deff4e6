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

namespace {

// The system never rewrites a parent id when that parent ends, and gives the id to later processes: the
// process that holds it now is the parent only if it is not younger than the child. Creation times move in
// clock ticks, so a child begun in its parent's tick shares its time.
bool is_child_of(const ProcessEntry& child, const ProcessEntry& parent) {
    return child.parent_pid == parent.pid && child.created && parent.created &&
           *child.created >= *parent.created;
}

}  // namespace

std::vector<std::uint32_t> select_stray_webview_processes(std::span<const ProcessEntry> processes,
                                                          std::uint32_t own_pid,
                                                          std::optional<std::uint32_t> root_pid) {
    std::vector<std::uint32_t> selected;
    const auto is_selected = [&selected](std::uint32_t pid) {
        return std::ranges::find(selected, pid) != selected.end();
    };
    const auto is_ours = [&](const ProcessEntry& process) {
        if (process.pid == root_pid) return process.created.has_value();
        const auto parent = std::ranges::find(processes, process.parent_pid, &ProcessEntry::pid);
        return parent != processes.end() && (parent->pid == own_pid || is_selected(parent->pid)) &&
               is_child_of(process, *parent);
    };
    // A child may be listed before its parent, so the passes go on until one adds nothing.
    for (bool added = true; added;) {
        added = false;
        for (const ProcessEntry& process : processes) {
            if (process.pid == 0 || process.pid == own_pid || is_selected(process.pid)) continue;
            if (!is_webview_image(process.exe_name) || !is_ours(process)) continue;
            selected.push_back(process.pid);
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
