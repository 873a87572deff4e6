/*
 * Creates, places and paints the frameless overlay windows, and routes their messages to a
 * handler. The window's user data holds the address of its `OverlayWindow`, set after creation and
 * cleared by the destructor, and `procedure` uses it to find the handler. Without that address, or
 * with an empty answer, Windows' default handling applies. `place_overlay` lends `window_above` to
 * `overlay_stacking` for looking through the z-order, and carries out the result.
 */
#include "win32/overlay/window_win.hpp"

#include <windowsx.h>

#include <array>
#include <bit>
#include <utility>

#include "win32/overlay/stacking.hpp"
#include "win32/window_id_win.hpp"

namespace trevale {
namespace {

std::optional<StackedWindow> window_above(WindowId below) {
    HWND window = GetWindow(to_hwnd(below), GW_HWNDPREV);
    if (window == nullptr) return std::nullopt;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // A longer class name is cut to 63 characters, and a failed call leaves an empty one, which
    // matches no overlay class.
    std::array<wchar_t, 64> class_name{};
    GetClassNameW(window, class_name.data(), class_name.size());
    return StackedWindow{.id = to_window_id(window),
                         .class_name = class_name.data(),
                         .in_this_process = process == GetCurrentProcessId(),
                         .topmost = (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0};
}

}  // namespace

bool register_overlay_class(HINSTANCE instance, const wchar_t* name, const wchar_t* cursor) {
    const WNDCLASSW window_class{.style = CS_HREDRAW | CS_VREDRAW,
                                 .lpfnWndProc = OverlayWindow::procedure,
                                 .hInstance = instance,
                                 .hCursor = LoadCursorW(nullptr, cursor),
                                 .lpszClassName = name};
    return RegisterClassW(&window_class) != 0;
}

// The macros keep the sign, so points on a monitor to the left of or above the main one stay
// negative.
Point message_point(LPARAM lparam) {
    return {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
}

Point message_cursor() {
    return message_point(GetMessagePos());
}

std::optional<LRESULT> passive_overlay_answer(UINT message) {
    if (message == WM_ERASEBKGND) return 1;
    if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
    return std::nullopt;
}

// The handler's owner is already partly destroyed, so it must not see the window's last messages.
OverlayWindow::~OverlayWindow() {
    if (window_) SetWindowLongPtrW(get(), GWLP_USERDATA, 0);
}

bool OverlayWindow::create(HINSTANCE instance, const Spec& spec, Handler handler) {
    handler_ = std::move(handler);
    const auto [x, y, width, height] = spec.rect;
    window_ = OwnedWindow(CreateWindowExW(spec.extended_style | WS_EX_TOOLWINDOW | WS_EX_TOPMOST,
                                          spec.class_name, spec.title, WS_POPUP, x, y, width, height, nullptr,
                                          nullptr, instance, nullptr));
    if (!window_) return false;
    // The object must stay at its address from here on, since the window remembers it. Messages
    // sent during creation find no pointer and get the default handling.
    SetWindowLongPtrW(get(), GWLP_USERDATA, std::bit_cast<LONG_PTR>(this));
    return true;
}

void OverlayWindow::move(Point position) const {
    SetWindowPos(get(), nullptr, position.x, position.y, 0, 0,
                 SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_NOZORDER | SWP_NOSIZE);
}

void OverlayWindow::resize(int width, int height) const {
    SetWindowPos(get(), nullptr, 0, 0, width, height, SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE);
}

void OverlayWindow::round_corners(int width, int height, int corner_diameter) const {
    // A region leaves out its last row and column. The window owns it once it has accepted it.
    HRGN region = CreateRoundRectRgn(0, 0, width + 1, height + 1, corner_diameter, corner_diameter);
    if (region != nullptr && SetWindowRgn(get(), region, TRUE) == 0) DeleteObject(region);
}

void OverlayWindow::place_overlay(FocusState focus) const {
    const auto insert_after = [this](HWND other) {
        // The window goes directly behind `other`. The zeros are ignored because of SWP_NOMOVE and
        // SWP_NOSIZE.
        SetWindowPos(get(), other, 0, 0, 0, 0, SWP_NOOWNERZORDER | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    };
    const Stacking stacking = overlay_stacking(focus, window_above);
    switch (stacking.kind) {
        case Stacking::Kind::Unchanged: break;
        case Stacking::Kind::Topmost: return insert_after(HWND_TOPMOST);
        case Stacking::Kind::AboveOrdinaryWindows:
            // Windows ignores HWND_NOTOPMOST for a window that is not topmost.
            insert_after(HWND_TOPMOST);
            return insert_after(HWND_NOTOPMOST);
        // Placed behind a window that is not topmost, the overlay loses its own topmost state.
        case Stacking::Kind::BelowNeighbour: return insert_after(to_hwnd(stacking.neighbour));
    }
}

void OverlayWindow::paint(UINT message, WPARAM wparam, const std::function<void(HDC)>& draw) const {
    if (message == WM_PRINTCLIENT) {
        if (wparam != 0) draw(std::bit_cast<HDC>(wparam));
        return;
    }
    // `BeginPaint` also marks the area as painted; without it Windows would keep sending WM_PAINT.
    PAINTSTRUCT painting{};
    if (HDC dc = BeginPaint(get(), &painting)) draw(dc);
    EndPaint(get(), &painting);
}

bool OverlayWindow::loses_capture(LPARAM lparam) const {
    // `lparam` names the window that gains the capture, which may be this one again.
    return std::bit_cast<HWND>(lparam) != get();
}

LRESULT CALLBACK OverlayWindow::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (auto* self = std::bit_cast<OverlayWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
        // This is a window's last message. Letting go of the handle keeps `OwnedWindow` from
        // destroying the window a second time when it was closed by other means.
        if (message == WM_NCDESTROY) self->window_.release();
        if (const auto answer = self->handler_(message, wparam, lparam)) return *answer;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace trevale
