#include "tests/support/simulated_explorer.hpp"

#include "win32/explorer.hpp"

namespace trevale {

IoResult<> open_folder_in_explorer(const Path& /*folder*/) {
    if (test::explorer_failure) return std::unexpected(*test::explorer_failure);
    return {};
}

}  // namespace trevale
