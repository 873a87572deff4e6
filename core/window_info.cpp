#include "core/window_info.hpp"

#include <utility>

namespace trevale {

std::string debug_text(WindowId id) {
    return "WindowId(" + std::to_string(std::to_underlying(id)) + ")";
}

}  // namespace trevale
