#include "win32/desktop.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include <windows.h>

#include "base/handle_win.hpp"
#include "base/text.hpp"
#include "win32/window_id_win.hpp"

namespace trevale {
namespace {

std::string text_of(const wchar_t* buffer, std::int64_t length) {
    return to_utf8(std::wstring_view{buffer, static_cast<std::size_t>(std::max<std::int64_t>(length, 0))});
}

BOOL CALLBACK collect_window(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<WindowId>*>(list)->push_back(to_window_id(window));
    return TRUE;
}

}  // namespace

bool is_window(WindowId window) {
    return IsWindow(to_hwnd(window)) != FALSE;
}

bool is_window_visible(WindowId window) {
    return IsWindowVisible(to_hwnd(window)) != FALSE;
}

bool is_window_minimised(WindowId window) {
    return IsIconic(to_hwnd(window)) != FALSE;
}

bool is_top_level_window(WindowId window) {
    return GetAncestor(to_hwnd(window), GA_ROOT) == to_hwnd(window);
}

bool is_child_window(WindowId parent, WindowId window) {
    return IsChild(to_hwnd(parent), to_hwnd(window)) != FALSE;
}

WindowId foreground_window() {
    return to_window_id(GetForegroundWindow());
}

std::string window_title(WindowId window) {
    const int length = GetWindowTextLengthW(to_hwnd(window));
    if (length < 1) return {};
    std::wstring title(static_cast<std::size_t>(length) + 1, L'\0');
    return text_of(title.data(), GetWindowTextW(to_hwnd(window), title.data(), length + 1));
}

std::string window_class_name(WindowId window) {
    std::array<wchar_t, 256> name{};
    return text_of(name.data(), GetClassNameW(to_hwnd(window), name.data(), static_cast<int>(name.size())));
}

std::uint32_t window_extended_style(WindowId window) {
    return static_cast<std::uint32_t>(GetWindowLongW(to_hwnd(window), GWL_EXSTYLE));
}

std::uint32_t window_process_id(WindowId window) {
    DWORD pid = 0;
    GetWindowThreadProcessId(to_hwnd(window), &pid);
    return pid;
}

std::string process_image_path(std::uint32_t pid) {
    const OwnedHandle process{OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid)};
    std::array<wchar_t, 1024> path{};
    auto length = static_cast<DWORD>(path.size());
    if (!process || QueryFullProcessImageNameW(process.get(), 0, path.data(), &length) == FALSE) return {};
    return text_of(path.data(), length);
}

std::optional<ClientSize> window_client_size(WindowId window) {
    RECT rect{};
    if (GetClientRect(to_hwnd(window), &rect) == FALSE) return std::nullopt;
    return ClientSize{rect.right - rect.left, rect.bottom - rect.top};
}

std::optional<Point> client_to_screen(WindowId window, Point point) {
    POINT converted{point.x, point.y};
    if (ClientToScreen(to_hwnd(window), &converted) == FALSE) return std::nullopt;
    return Point{converted.x, converted.y};
}

ClientRect virtual_desktop() {
    return {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
            GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

WindowEnumeration enumerate_windows() {
    WindowEnumeration found;
    if (EnumWindows(collect_window, reinterpret_cast<LPARAM>(&found.windows)) == FALSE) {
        found.error = Win32Error::last("EnumWindows");
    }
    return found;
}

void restore_window(WindowId window) {
    ShowWindow(to_hwnd(window), SW_RESTORE);
}

bool set_foreground_window(WindowId window) {
    return SetForegroundWindow(to_hwnd(window)) != FALSE;
}

}  // namespace trevale
