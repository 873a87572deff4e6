#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "win32/error.hpp"

// One instance per logon, and the event by which another process asks it to quit.
namespace trevale {

inline constexpr std::string_view default_instance_mutex_name = "Local\\TrevaleMacro_Instance";

// Closes its handle when the last copy goes.
using KernelObject = std::shared_ptr<void>;

// Fails with `AlreadyRunning` when the mutex exists. Keep the result for the life of the process.
Win32Result<KernelObject> acquire_instance_mutex(std::string_view name);

// Whether some byte is not an ASCII letter, a digit, a hyphen or an underscore.
bool has_non_token_char(std::string_view text);

std::string exit_event_name_for(std::string_view mutex_name);
bool is_smoke_exit_event_name(std::string_view name);
// A test run's name, or the default mutex's own.
bool is_allowed_exit_event_name(std::string_view name, std::string_view mutex_name);

class ExitEvent {
public:
    // Opens the event when it already exists.
    static Win32Result<ExitEvent> create(std::string_view name);

    // Blocks without a time limit; true when the event was signalled.
    bool wait() const;

private:
    explicit ExitEvent(KernelObject event) : event_(std::move(event)) {}

    KernelObject event_;
};

}  // namespace trevale
