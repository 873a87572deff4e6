#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "win32/window_tracker/target.hpp"

namespace trevale {

constexpr std::int32_t indicator_diameter(std::int32_t size) {
    return std::clamp(size, 16, 96);
}

// The round light that shows a rotation's state by its colour.
struct IndicatorState {
    FocusState focus;
    std::optional<ClientRect> client_rect;
    std::int32_t x = 0;  // the window's top-left corner on the screen
    std::int32_t y = 0;
    std::int32_t size = 34;
    std::uint32_t color = 0x33CC66;  // 0xRRGGBB
    bool visible = false;
    bool locked = true;  // the mouse passes through, and the light cannot be dragged

    static IndicatorState hidden() { return {}; }

    // A light centred on the middle of the game's client area plus the offset.
    static IndicatorState visible_at(ClientRect client_rect, std::int32_t offset_x, std::int32_t offset_y,
                                     std::int32_t size, std::uint32_t color, bool locked, FocusState focus);

    bool operator==(const IndicatorState&) const = default;
};

// The end of a drag: the offset with which `visible_at` puts the light where it was dropped.
struct IndicatorMove {
    std::int32_t offset_x = 0;
    std::int32_t offset_y = 0;
    bool operator==(const IndicatorMove&) const = default;
};

}  // namespace trevale
