#pragma once

#include <string_view>

namespace trevale {

struct Shell;

// The one way out: stops the engine, then ends the event loop with code 0. `source` names who asked.
// Main thread only.
void request_quit(Shell& shell, std::string_view source);

// The same from any thread, without waiting.
void request_quit_on_main_thread(Shell& shell, std::string_view source);

}  // namespace trevale
