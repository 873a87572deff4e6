#pragma once

#include "host/assets.hpp"

namespace trevale {

// The whole life of the process. It returns an exit code only when the program did not get to run.
int run(const host::AssetTable& page);

}  // namespace trevale
