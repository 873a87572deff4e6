/*
 * Declares the drawing functions that turn a HUD state, or a tooltip's text and size, into a
 * display list.
 */
#pragma once

#include <optional>
#include <string_view>

#include "win32/hud/display_list.hpp"
#include "win32/hud/layout.hpp"
#include "win32/hud/state.hpp"

namespace trevale {

DisplayList draw_hud(const HudState& state, std::optional<HudButton> hover, bool dragging);

DisplayList draw_tooltip(std::string_view text, int width, int height);

}  // namespace trevale
