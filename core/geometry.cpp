/*
 * Formats a point for log fields; doubled braces print as one.
 */
#include "core/geometry.hpp"

#include <fmt/core.h>

namespace trevale {

std::string debug_text(Point point) {
    return fmt::format("Point {{ x: {}, y: {} }}", point.x, point.y);
}

}  // namespace trevale
