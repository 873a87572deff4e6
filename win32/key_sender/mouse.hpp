#pragma once

#include <cstdint>

#include "core/geometry.hpp"
#include "core/window_info.hpp"
#include "win32/error.hpp"

namespace trevale {

enum class ClickButton : std::uint8_t { Left, Right };
enum class ClickRoute : std::uint8_t { Injected, Posted };

// The window need not be in front.
Win32Result<> move_cursor_to_client_point(WindowId window, Point point);

// An injected click fails with `InvalidWindow` unless the window is in front.
Win32Result<> click_client_point(WindowId window, Point point, ClickButton button,
                                 ClickRoute route = ClickRoute::Injected);

// Finishes a click whose button-up the system refused.
void release_pending_mouse_button();

}  // namespace trevale
