#include "win32/webview_guard/webview_guard.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "base/clock.hpp"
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

bool needs_creation_time(const ProcessEntry& process, std::uint32_t own_pid) {
    return process.pid != 0 && (process.pid == own_pid || is_webview_image(process.exe_name));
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

std::vector<ProcessStamp> select_stray_webview_processes(std::span<const ProcessEntry> processes,
                                                         std::uint32_t own_pid,
                                                         std::optional<ProcessStamp> root) {
    std::vector<ProcessStamp> selected;
    const auto is_selected = [&selected](std::uint32_t pid) {
        return std::ranges::find(selected, pid, &ProcessStamp::pid) != selected.end();
    };
    const auto is_ours = [&](const ProcessEntry& process) {
        // An id kept from an earlier browser may be held by another program's by now.
        if (root && process.pid == root->pid && process.created == root->created) return true;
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
            selected.push_back({process.pid, *process.created});
            added = true;
        }
    }
    return selected;
}

std::optional<ProcessStamp> stamp_process(std::uint32_t pid) {
    const OpenedProcess process = open_process(pid, ProcessAccess::Query);
    const auto created = process ? creation_time(process) : std::nullopt;
    return created ? std::optional<ProcessStamp>({pid, *created}) : std::nullopt;
}

CleanupReport terminate_processes(std::span<const ProcessStamp> processes,
                                  std::chrono::milliseconds time_limit) {
    // All are opened first: ending a parent may end its children and free their ids. An id read from the
    // snapshot may have passed to another process since, which began later.
    std::vector<OpenedProcess> opened;
    for (const ProcessStamp& stamp : processes) {
        OpenedProcess process = open_process(stamp.pid, ProcessAccess::End);
        if (process && creation_time(process) == stamp.created) opened.push_back(std::move(process));
    }
    for (const OpenedProcess& process : opened) terminate_process(process);

    CleanupReport report{.matched = processes.size()};
    const Instant deadline = Clock::now() + time_limit;
    for (const OpenedProcess& process : opened) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        ++(wait_for_exit(process, left) ? report.exited : report.still_running);
    }
    return report;
}

CleanupReport terminate_stray_webview_processes(std::optional<ProcessStamp> root,
                                                std::chrono::milliseconds time_limit) {
    const std::uint32_t own_pid = process_id();
    // A process that began once the list was asked for holds the id of one that was listed and has ended.
    // The clock is as coarse as the one that dates processes, so one begun in the same tick counts as later.
    const std::uint64_t listed_at = system_time();
    std::vector<ProcessEntry> processes = list_processes();
    for (ProcessEntry& process : processes) {
        if (!needs_creation_time(process, own_pid)) continue;
        const auto stamp = stamp_process(process.pid);
        if (stamp && stamp->created < listed_at) process.created = stamp->created;
    }
    return terminate_processes(select_stray_webview_processes(processes, own_pid, root), time_limit);
}

}  // namespace trevale
