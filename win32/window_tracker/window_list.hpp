#pragma once

#include <optional>
#include <vector>

#include "win32/window_tracker/target.hpp"

namespace trevale {

// None for a window that cannot be the game: hidden, untitled, a tool window or one of this process.
std::optional<WindowInfo> read_window_info(WindowId window);

// Sorted by title, ignoring ASCII case, and then by process id.
std::vector<WindowInfo> list_top_level_windows();

// None for a window that is gone or whose client area is empty.
std::optional<ClientRect> client_rect_on_screen(WindowId window);

}  // namespace trevale
