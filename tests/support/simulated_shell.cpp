#include "tests/support/simulated_shell.hpp"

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

std::vector<ProcessEntry> list_processes() {
    return {};
}

CleanupReport terminate_processes(std::span<const std::uint32_t> pids,
                                  std::chrono::milliseconds /*time_limit*/) {
    return {.matched = pids.size(), .exited = pids.size()};
}

}  // namespace trevale
