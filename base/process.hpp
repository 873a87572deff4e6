#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/file.hpp"

namespace trevale {

// Nothing when the variable is not set; an empty value is a value.
std::optional<std::string> environment_variable(std::string_view name);
// Removes the variable when there is no value.
void set_environment_variable(std::string_view name, std::optional<std::string_view> value);

std::uint32_t process_id();
std::optional<Path> executable_path();
Path temporary_folder();

// The local time as YYYY-MM-DD_HH-MM-SS.
std::string local_timestamp();

// Does nothing in a process that was started without a standard output.
void write_to_console(std::string_view text);

// Ends the process as failed, running no destructor and no exit handler.
[[noreturn]] void abort_process();

}  // namespace trevale
