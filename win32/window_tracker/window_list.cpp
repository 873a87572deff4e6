#include "win32/window_tracker/window_list.hpp"

#include <algorithm>
#include <utility>

#include "base/log.hpp"
#include "base/process.hpp"
#include "base/text.hpp"
#include "win32/desktop.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_win32::window_tracker::native"};

constexpr bool is_tool_window(std::uint32_t extended_style) {
    constexpr std::uint32_t tool_window = 0x80;
    constexpr std::uint32_t app_window = 0x40000;
    return (extended_style & (tool_window | app_window)) == tool_window;
}

}  // namespace

std::optional<WindowInfo> read_window_info(WindowId window) {
    if (!is_window_visible(window)) return std::nullopt;
    WindowInfo info;
    info.id = window;
    info.pid = window_process_id(window);
    if (info.pid == 0 || info.pid == process_id()) return std::nullopt;
    if (is_tool_window(window_extended_style(window))) return std::nullopt;
    info.title = window_title(window);
    if (info.title.empty()) return std::nullopt;
    info.class_name = window_class_name(window);
    info.executable_path = process_image_path(info.pid);
    return info;
}

std::vector<WindowInfo> list_top_level_windows() {
    const auto [windows, error] = enumerate_windows();
    if (error) logger.warn("EnumWindows retornou erro", {{"err", *error}});

    std::vector<WindowInfo> list;
    for (const WindowId window : windows) {
        if (auto info = read_window_info(window)) list.push_back(std::move(*info));
    }
    std::ranges::stable_sort(
        list, {}, [](const WindowInfo& info) { return std::pair{ascii_lower(info.title), info.pid}; });
    return list;
}

std::optional<ClientRect> client_rect_on_screen(WindowId window) {
    const auto size = window_client_size(window);
    if (!size || size->width <= 0 || size->height <= 0) return std::nullopt;
    const auto origin = client_to_screen(window, {});
    if (!origin) return std::nullopt;
    return ClientRect{origin->x, origin->y, size->width, size->height};
}

}  // namespace trevale
