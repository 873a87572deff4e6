#pragma once

#include <cstdint>

#include "win32/hud/display_list.hpp"

namespace trevale {

enum class HudIcon : std::uint8_t { ChevronUp, ChevronDown, MoveArrows, Gamepad, Gear, Cross };

// Appends the strokes of a header button's icon.
void draw_icon(DisplayList& list, HudIcon icon, PointF centre, Color color);

}  // namespace trevale
