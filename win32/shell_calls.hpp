#pragma once

#include <cstdint>
#include <string_view>

namespace trevale {

// A question box whose default button is Cancel. True for Yes alone.
bool ask_yes_no_cancel(std::string_view title, std::string_view text);

// Runs the shell's open verb and gives its code, which is above 32 on success.
std::int64_t shell_open(std::string_view target);

}  // namespace trevale
