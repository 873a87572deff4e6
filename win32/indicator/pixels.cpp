/*
 * Draws the light one pixel at a time. The outer function walks the square row by row and passes
 * each pixel's offset from the centre to the shading function, which keeps no state between calls.
 */
#include "win32/indicator/pixels.hpp"

#include <algorithm>
#include <cmath>

namespace trevale {
namespace {

constexpr std::uint32_t rim_color = 0x0A0F1D;
constexpr float opacity = 248;

// The pixel at (dx, dy) from the light's centre.
std::uint32_t shade(float dx, float dy, float diameter, std::uint32_t color) {
    const float distance = std::sqrt(dx * dx + dy * dy);
    const float coverage = std::clamp(diameter / 2 - distance, 0.0F, 1.0F);
    const float alpha = std::round(opacity * coverage);

    const float radius = diameter / 2 - 0.75F;
    const float rim_width = std::clamp(0.085F * diameter, 1.8F, 3.0F);
    // For a diameter of 34 the radius is 16.25 and the rim 2.89, so this is 13.96: full colour up
    // to 12.96 from the centre, none from 13.96 on.
    const float core_radius = std::max(radius - rim_width, 2.0F) + 0.6F;
    const float core = std::clamp(core_radius - distance, 0.0F, 1.0F);
    // Rows grow downwards, so -dx - dy is largest at the top left; the factor `core` keeps the
    // sheen off the rim.
    const float shine = std::clamp((-dx - dy) / (2.2F * radius) + 0.15F, 0.0F, 0.22F) * core;

    std::uint32_t pixel = static_cast<std::uint32_t>(alpha) << 24U;
    for (const unsigned shift : {16U, 8U, 0U}) {
        const auto lit = static_cast<float>((color >> shift) & 0xFFU);
        const auto rim = static_cast<float>((rim_color >> shift) & 0xFFU);
        const float value = std::clamp((255 - lit) * shine + (1 - core) * rim + core * lit, 0.0F, 255.0F);
        // `value` is at most 255, so no channel exceeds alpha, as premultiplied pixels require.
        pixel |= static_cast<std::uint32_t>(std::round(value * alpha / 255)) << shift;
    }
    return pixel;
}

}  // namespace

std::vector<std::uint32_t> indicator_pixels(std::int32_t diameter, std::uint32_t color) {
    const auto side = static_cast<float>(diameter);
    const float centre = (side - 1) / 2;
    std::vector<std::uint32_t> pixels;
    for (std::int32_t row = 0; row < diameter; ++row) {
        for (std::int32_t column = 0; column < diameter; ++column) {
            pixels.push_back(
                shade(static_cast<float>(column) - centre, static_cast<float>(row) - centre, side, color));
        }
    }
    return pixels;
}

}  // namespace trevale
