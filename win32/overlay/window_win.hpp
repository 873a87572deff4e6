#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "core/geometry.hpp"
#include "win32/error.hpp"
#include "win32/message_loop_win.hpp"
#include "win32/window_tracker/target.hpp"

namespace trevale {

// Registers a class for `OverlayWindow`. False when the system refuses, as it does the second time.
bool register_overlay_class(HINSTANCE instance, const wchar_t* name, const wchar_t* cursor);

// The position that a mouse message carries, in client pixels.
Point message_point(LPARAM lparam);
// Where the cursor was on the screen when the current message arose. Asking where it is now would lose the
// start of a drag whose press had to wait for a paint.
Point message_cursor();

// A frameless window over the game. No method activates it. Failures to move, show or stack it are ignored:
// an overlay out of place is no reason to stop the macro.
class OverlayWindow {
public:
    struct Spec {
        const wchar_t* class_name;
        const wchar_t* title;
        DWORD extended_style;  // besides that of a topmost tool window
        ClientRect rect;
    };

    // Gets the messages that arrive after creation; an empty answer leaves one to Windows.
    using Handler = std::function<std::optional<LRESULT>(UINT, WPARAM, LPARAM)>;

    OverlayWindow() = default;
    OverlayWindow(const OverlayWindow&) = delete;
    OverlayWindow& operator=(const OverlayWindow&) = delete;
    ~OverlayWindow();

    // The window starts hidden. On failure the thread's last error tells why.
    bool create(HINSTANCE instance, const Spec& spec, Handler handler);
    void destroy() { window_.destroy(); }
    HWND get() const { return window_.get(); }

    void move(Point position) const;
    void resize(int width, int height) const;
    void round_corners(int width, int height, int corner_diameter) const;
    void show() const { ShowWindow(get(), SW_SHOWNOACTIVATE); }
    void hide() const { ShowWindow(get(), SW_HIDE); }
    void invalidate() const { InvalidateRect(get(), nullptr, FALSE); }
    // Keeps the window directly above the game.
    void place_overlay(FocusState focus) const;

    // Answers WM_PAINT and WM_PRINTCLIENT.
    void paint(UINT message, WPARAM wparam, const std::function<void(HDC)>& draw) const;
    // Whether a WM_CAPTURECHANGED takes the mouse away from this window.
    bool loses_capture(LPARAM lparam) const;

private:
    friend bool register_overlay_class(HINSTANCE instance, const wchar_t* name, const wchar_t* cursor);
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    Handler handler_;
    OwnedWindow window_;
};

// The answers of an overlay that paints every pixel itself and leaves the focus with the game.
std::optional<LRESULT> passive_overlay_answer(UINT message);

}  // namespace trevale
