#pragma once

#include <algorithm>

namespace trevale::host {

// What a window or a screen covers along one axis.
struct Extent {
    long start = 0;
    long length = 0;

    bool operator==(const Extent&) const = default;
};

// Moves the window no further than it must to lie within the area, and shrinks it only if that is not enough.
constexpr Extent fit_within(Extent window, Extent area) {
    const long length = std::min(window.length, area.length);
    return {std::clamp(window.start, area.start, area.start + area.length - length), length};
}

}  // namespace trevale::host
