#pragma once

#include <source_location>
#include <string_view>

namespace trevale {

// Runs on the failing thread with the failure's place and, on a second line, its message.
using PanicHook = void (*)(std::string_view description);
void set_panic_hook(PanicHook hook);

// Runs the hook, prints the description and ends the process at once.
[[noreturn]] void end_in_panic(std::string_view description);

// For failures that no caller can handle.
[[noreturn]] void panic(std::string_view message,
                        std::source_location where = std::source_location::current());

inline void invariant(bool holds, std::string_view message,
                      std::source_location where = std::source_location::current()) {
    if (!holds) panic(message, where);
}

}  // namespace trevale
