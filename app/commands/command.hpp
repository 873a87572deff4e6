#pragma once

#include <expected>
#include <string>

namespace trevale {

struct Shell;

// What a command that can fail returns. The page shows the error to the player as it stands.
template <class T = void>
using Answer = std::expected<T, std::string>;

}  // namespace trevale
