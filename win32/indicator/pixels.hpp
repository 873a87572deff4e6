#pragma once

#include <cstdint>
#include <vector>

namespace trevale {

// The light as rows of premultiplied 0xAARRGGBB pixels, top row first: a disc in `color` with a dark
// rim, a sheen towards the top left and an antialiased edge.
std::vector<std::uint32_t> indicator_pixels(std::int32_t diameter, std::uint32_t color);

}  // namespace trevale
