#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/clock.hpp"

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
};

// A new `SimulatedDesktop` resets it.
SimulatedShell& simulated_shell();

}  // namespace trevale::test
