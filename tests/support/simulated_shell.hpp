#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/clock.hpp"
#include "win32/webview_guard/processes.hpp"

namespace trevale::test {

// What the native build has in place of the shell. It has no lock: touch it while the program is parked.
struct SimulatedShell {
    // The player's answers.
    std::optional<std::filesystem::path> chosen_file;
    bool answers_yes = false;
    Duration answers_after{};

    std::int64_t open_code = 42;
    bool elevated = false;
    // The player is dragging the settings window.
    bool in_modal_loop = false;

    // Each question's text, opened address and proposed file name, in order.
    std::vector<std::string> shown;

    // The machine's processes, and the time of day in the ticks of their creation times. One without a
    // creation time cannot be opened.
    std::vector<ProcessEntry> processes;
    std::uint64_t system_time = 1'000;
    // Processes that take these ids, as the system gives a freed id to a new process: once the next list has
    // been taken, or just before the id is next opened to end its process.
    std::vector<ProcessEntry> after_listing;
    std::vector<ProcessEntry> before_ending;
    // The ids opened and the ids ended, in order.
    std::vector<std::uint32_t> opened;
    std::vector<std::uint32_t> ended;
};

// A new `SimulatedDesktop` resets it.
SimulatedShell& simulated_shell();

}  // namespace trevale::test
