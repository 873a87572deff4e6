#pragma once

#include "base/file.hpp"

namespace trevale {

// Starts the file explorer on a folder and does not wait for it.
IoResult<> open_folder_in_explorer(const Path& folder);

}  // namespace trevale
