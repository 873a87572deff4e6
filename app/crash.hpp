#pragma once

#include <string>

#include "base/file.hpp"

namespace trevale {

// From here on a broken invariant, std::terminate or a structured exception on any thread frees the game
// from held keys, is logged and leaves a report in `logs_dir` before the process ends.
void install_panic_hook(const Path& logs_dir);

namespace platform {
// Turns the system's own ways of ending a failed process into panics.
void route_faults_to_panic();
// One line a frame, as module+offset; scripts/symbolize resolves them.
std::string capture_backtrace();
}  // namespace platform

}  // namespace trevale
