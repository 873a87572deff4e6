#include "tests/support/simulated_shell.hpp"

#include <algorithm>
#include <utility>

#include "base/parker.hpp"
#include "win32/instance.hpp"
#include "win32/shell.hpp"
#include "win32/shell_calls.hpp"
#include "win32/webview_guard/processes.hpp"

namespace trevale {

using test::simulated_shell;
using OptionalPath = std::optional<std::filesystem::path>;

test::SimulatedShell& test::simulated_shell() {
    static SimulatedShell shell;
    return shell;
}

OptionalPath show_import_config_dialog(const OptionalPath& /*initial_folder*/) {
    return simulated_shell().chosen_file;
}

OptionalPath show_export_config_dialog(const OptionalPath& /*initial_folder*/,
                                       std::string_view default_name) {
    simulated_shell().shown.emplace_back(default_name);
    return simulated_shell().chosen_file;
}

bool ask_yes_no_cancel(std::string_view /*title*/, std::string_view text) {
    simulated_shell().shown.emplace_back(text);
    if (simulated_shell().answers_after > 0ns) sleep_for(simulated_shell().answers_after);
    return simulated_shell().answers_yes;
}

std::int64_t shell_open(std::string_view target) {
    simulated_shell().shown.emplace_back(target);
    return simulated_shell().open_code;
}

bool is_process_elevated() {
    return simulated_shell().elevated;
}

Win32Result<ExitEvent> ExitEvent::create(std::string_view /*name*/) {
    return win32_failure(Win32Error::Api{"CreateEventW", "sem outros processos"});
}

bool ExitEvent::wait() const {
    return false;
}

Win32Result<> block_keyboard_menu(WindowId /*window*/) {
    return {};
}

bool is_in_modal_loop() {
    return simulated_shell().in_modal_loop;
}

namespace {

void take_ids(std::vector<ProcessEntry> later) {
    for (ProcessEntry& process : later) {
        std::erase_if(simulated_shell().processes,
                      [&process](const ProcessEntry& listed) { return listed.pid == process.pid; });
        simulated_shell().processes.push_back(std::move(process));
    }
}

}  // namespace

std::uint64_t system_time() {
    return simulated_shell().system_time;
}

std::vector<ProcessEntry> list_processes() {
    std::vector<ProcessEntry> listed = simulated_shell().processes;
    for (ProcessEntry& process : listed) process.created.reset();
    take_ids(std::exchange(simulated_shell().after_listing, {}));
    return listed;
}

// An opened process is a copy of it as it was then.
void CloseProcess::operator()(void* process) const {
    delete static_cast<ProcessEntry*>(process);
}

OpenedProcess open_process(std::uint32_t pid, ProcessAccess access) {
    simulated_shell().opened.push_back(pid);
    std::vector<ProcessEntry>& waiting = simulated_shell().before_ending;
    if (const auto later = std::ranges::find(waiting, pid, &ProcessEntry::pid);
        access == ProcessAccess::End && later != waiting.end()) {
        take_ids({*later});
        waiting.erase(later);
    }
    const std::vector<ProcessEntry>& processes = simulated_shell().processes;
    const auto process = std::ranges::find(processes, pid, &ProcessEntry::pid);
    if (process == processes.end() || !process->created) return nullptr;
    return OpenedProcess{new ProcessEntry(*process)};
}

namespace {

const ProcessEntry& as_opened(const OpenedProcess& process) {
    return *static_cast<const ProcessEntry*>(process.get());
}

// Whether it is still the process that was opened.
auto is_same_process(const ProcessEntry& opened) {
    return [&opened](const ProcessEntry& process) {
        return process.pid == opened.pid && process.created == opened.created;
    };
}

}  // namespace

std::optional<std::uint64_t> creation_time(const OpenedProcess& process) {
    return as_opened(process).created;
}

void terminate_process(const OpenedProcess& process) {
    if (std::erase_if(simulated_shell().processes, is_same_process(as_opened(process))) > 0)
        simulated_shell().ended.push_back(as_opened(process).pid);
}

bool wait_for_exit(const OpenedProcess& process, std::chrono::milliseconds /*time_limit*/) {
    return std::ranges::none_of(simulated_shell().processes, is_same_process(as_opened(process)));
}

}  // namespace trevale
