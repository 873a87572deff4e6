#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry.hpp"
#include "core/window_info.hpp"
#include "win32/error.hpp"

// What the system says about the desktop's windows, one call each.
namespace trevale {

bool is_window(WindowId window);
bool is_window_visible(WindowId window);
bool is_window_minimised(WindowId window);
bool is_top_level_window(WindowId window);
bool is_child_window(WindowId parent, WindowId window);
// Null while no window is in front.
WindowId foreground_window();

// A text that cannot be read is empty, and a number 0.
std::string window_title(WindowId window);
std::string window_class_name(WindowId window);
std::uint32_t window_extended_style(WindowId window);
std::uint32_t window_process_id(WindowId window);
std::string process_image_path(std::uint32_t pid);

std::optional<ClientSize> window_client_size(WindowId window);
std::optional<Point> client_to_screen(WindowId window, Point point);
// The rectangle around all monitors.
ClientRect virtual_desktop();

struct WindowEnumeration {
    std::vector<WindowId> windows;
    std::optional<Win32Error> error;  // the list may then be partial
};

WindowEnumeration enumerate_windows();

void restore_window(WindowId window);
bool set_foreground_window(WindowId window);

inline std::unexpected<Win32Error> invalid_window_failure(WindowId window) {
    return win32_failure(Win32Error::InvalidWindow{std::to_underlying(window)});
}

inline bool is_foreground_window(WindowId window) {
    return window != WindowId{} && foreground_window() == window;
}

}  // namespace trevale
