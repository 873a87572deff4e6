#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/commands/command.hpp"
#include "host/command_handler.hpp"

namespace trevale {

// One key of a call's arguments. An optional one may be missing or null.
template <class T>
struct Argument {
    std::string_view key;

    // Defined for the types listed in arguments.cpp. The error names the command and the key.
    Answer<T> read(const host::Call& call) const;
};

// The label of the window that made the call, which the page has no say in.
struct CallingWindow {
    static Answer<std::string> read(const host::Call& call);
};

}  // namespace trevale
