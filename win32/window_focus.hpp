#pragma once

#include <cstdint>
#include <optional>

#include "win32/window_tracker/target.hpp"

namespace trevale {

enum class WindowPresence : std::uint8_t { Missing, Hidden, Minimised, NotInFront, Foreground };

// A window whose child is the foreground window is in the foreground too.
WindowPresence window_presence(WindowId window);

// Restores and activates the window, and gives its client area even when Windows refuses the activation.
std::optional<ClientRect> bring_window_to_front(WindowId window);

}  // namespace trevale
