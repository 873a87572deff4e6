#pragma once

#include <optional>

#include "base/io_error.hpp"

namespace trevale::test {

// While set, the file explorer cannot be started.
inline std::optional<IoError> explorer_failure;

}  // namespace trevale::test
