/*
 * Shows pictures of a page in a child window and turns that window's mouse and keyboard messages
 * into JSON for the relay. The procedure finds its Surface through the window's user data, paints
 * on WM_PAINT, offers other messages to forward_input, and passes on to Windows what that
 * declines. A new picture replaces the last one and is painted at once.
 */
#include "tools/webview_runtime/surface_win.hpp"

#include <objidl.h>

#include <gdiplus.h>
#include <shlwapi.h>
#include <windowsx.h>

#include "tools/webview_runtime/relay_win.hpp"

namespace trevale::stand_in {
namespace {

// In the bits of Chromium's debugging protocol.
int held_modifiers() {
    // The high bit of a key's state, and so a negative value, means that it is down. Control with
    // shift gives 2 | 8 = 10.
    const auto bit = [](int key, int value) { return GetKeyState(key) < 0 ? value : 0; };
    return bit(VK_MENU, 1) | bit(VK_CONTROL, 2) | bit(VK_SHIFT, 8);
}

}  // namespace

Surface::Surface(HWND parent, int view)
    : view_(view),
      window_(CreateWindowW(L"STATIC", L"", WS_CHILD, 0, 0, 0, 0, parent, nullptr, nullptr, nullptr)) {
    // The pointer must be stored before the procedure is swapped in, since the procedure uses it
    // without a test for null.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
}

Surface::~Surface() {
    DestroyWindow(window_);
}

void Surface::show_picture(std::string_view png) {
    static ULONG_PTR gdiplus = 0;
    const Gdiplus::GdiplusStartupInput startup;
    if (gdiplus == 0) Gdiplus::GdiplusStartup(&gdiplus, &startup, nullptr);

    IStream* stream =
        SHCreateMemStream(reinterpret_cast<const BYTE*>(png.data()), static_cast<UINT>(png.size()));
    picture_ = std::make_unique<Gdiplus::Bitmap>(stream);
    stream->Release();
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void Surface::paint() const {
    PAINTSTRUCT painting{};
    // Runs even without a picture; otherwise the region would stay invalid and WM_PAINT would keep
    // coming.
    HDC canvas = BeginPaint(window_, &painting);
    HBITMAP bitmap = nullptr;
    if (picture_ && picture_->GetHBITMAP({}, &bitmap) == Gdiplus::Ok) {
        HDC source = CreateCompatibleDC(canvas);
        SelectObject(source, bitmap);
        BitBlt(canvas, 0, 0, static_cast<int>(picture_->GetWidth()), static_cast<int>(picture_->GetHeight()),
               source, 0, 0, SRCCOPY);
        // A bitmap cannot be deleted while it is selected into a device context, so the context
        // goes first.
        DeleteDC(source);
        DeleteObject(bitmap);
    }
    EndPaint(window_, &painting);
}

bool Surface::forward_input(UINT message, WPARAM wparam, LPARAM lparam) const {
    const auto send = [this](const char* action, json details) {
        details.update(
            {{"type", "input"}, {"view", view_}, {"action", action}, {"modifiers", held_modifiers()}});
        tell_relay(details);
        return true;
    };
    switch (message) {
        case WM_MOUSEMOVE: return send("move", {{"x", GET_X_LPARAM(lparam)}, {"y", GET_Y_LPARAM(lparam)}});
        // The second press of a double click comes as WM_LBUTTONDBLCLK in place of WM_LBUTTONDOWN,
        // so both count as a press.
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: SetFocus(window_); return send("press", json::object());
        case WM_LBUTTONUP: return send("release", json::object());
        // One notch away from the user is +120 in Windows and is sent as -120, as a page scrolls
        // down for positive values.
        case WM_MOUSEWHEEL: return send("wheel", {{"y", -GET_WHEEL_DELTA_WPARAM(wparam)}});
        case WM_KEYDOWN: return send("rawKeyDown", {{"key", wparam}});
        case WM_KEYUP: return send("keyUp", {{"key", wparam}});
        case WM_CHAR: return send("char", {{"key", wparam}});
        default: return false;
    }
}

LRESULT CALLBACK Surface::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    const auto* surface = reinterpret_cast<Surface*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_PAINT) {
        surface->paint();
        return 0;
    }
    return surface->forward_input(message, wparam, lparam) ? 0
                                                           : DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace trevale::stand_in
