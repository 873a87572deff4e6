#include "host/web_window.hpp"

#include <utility>

#include <windows.h>

#include "base/text.hpp"
#include "host/webview2/web_view_win.hpp"
#include "host/window_class_win.hpp"
#include "host/window_extent.hpp"
#include "win32/hresult_win.hpp"
#include "win32/window_id_win.hpp"

namespace trevale::host {
namespace {

constexpr DWORD frame_style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// Posted, so that no event is raised before create() has returned.
constexpr UINT start_web_view_message = WM_APP;

// A runtime that never answers must not keep the window in the making for ever.
constexpr UINT_PTR creation_timer = 1;
constexpr UINT creation_limit_ms = 30'000;

// The size of the whole window around a client area, on the window's present screen.
POINT outer_size(HWND window, LogicalSize inner) {
    const UINT dpi = GetDpiForWindow(window);
    const auto scale = [dpi](int length) {
        return MulDiv(length, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
    };
    RECT frame{0, 0, scale(inner.width), scale(inner.height)};
    AdjustWindowRectExForDpi(&frame, frame_style, FALSE, 0, dpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// Windows chose the position for another size. On a small or scaled screen that alone would put the
// foot of the page under the taskbar.
void resize_within_work_area(HWND window, POINT size) {
    RECT frame{};
    GetWindowRect(window, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    Extent across{frame.left, size.x};
    Extent down{frame.top, size.y};
    if (GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& work = monitor.rcWork;
        across = fit_within(across, {work.left, work.right - work.left});
        down = fit_within(down, {work.top, work.bottom - work.top});
    }
    SetWindowPos(window, nullptr, across.start, down.start, across.length, down.length,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void paint_background(HWND window, HDC canvas, Color color) {
    RECT area{};
    GetClientRect(window, &area);
    SetDCBrushColor(canvas, RGB(color.red, color.green, color.blue));
    FillRect(canvas, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

}  // namespace

struct WebWindow::Native : std::enable_shared_from_this<Native> {
    HWND window = nullptr;
    LogicalSize min_inner_size;
    Color background;
    std::function<void()> destroyed;
    std::shared_ptr<webview2::WebView> view;

    std::optional<LRESULT> on_message(UINT message, WPARAM wparam, LPARAM lparam) {
        // Handling a message may end with the owner letting go of the window.
        const auto alive = shared_from_this();
        switch (message) {
            case start_web_view_message: view->start(); return 0;
            case WM_TIMER:
                KillTimer(window, creation_timer);
                view->fail(hresult_error("CreateCoreWebView2Controller", HRESULT_FROM_WIN32(ERROR_TIMEOUT)));
                return 0;
            case WM_SIZE:
                if (wparam != SIZE_MINIMIZED) view->fill_parent();
                return 0;
            case WM_MOVE: view->parent_moved(); return 0;
            case WM_SETFOCUS: view->take_focus(); return 0;
            case WM_ERASEBKGND: paint_background(window, reinterpret_cast<HDC>(wparam), background); return 1;
            case WM_GETMINMAXINFO:
                reinterpret_cast<MINMAXINFO*>(lparam)->ptMinTrackSize = outer_size(window, min_inner_size);
                return 0;
            case WM_DPICHANGED: {
                const RECT& to = *reinterpret_cast<const RECT*>(lparam);
                SetWindowPos(window, nullptr, to.left, to.top, to.right - to.left, to.bottom - to.top,
                             SWP_NOZORDER | SWP_NOACTIVATE);
                return 0;
            }
            case WM_DESTROY:
                view->close();
                window = nullptr;
                // Taken out, because the owner drops the window, and with it this callback, inside the call.
                if (const auto notify = std::exchange(destroyed, nullptr)) notify();
                return 0;
            default: return std::nullopt;
        }
    }
};

WebWindow::WebWindow(std::shared_ptr<Native> native) : native_(std::move(native)) {}

WebWindow::~WebWindow() {
    native_->destroyed = nullptr;
    destroy();
}

Win32Result<std::shared_ptr<WebWindow>> WebWindow::create(const WindowOptions& options, Events events) {
    const auto window =
        create_hidden_window<Native>(L"TrevaleWebWindow", to_utf16(options.title), frame_style);
    if (!window) return std::unexpected(window.error());

    auto native = std::make_shared<Native>();
    native->window = *window;
    native->min_inner_size = options.min_inner_size;
    native->background = options.background;
    native->destroyed = events.destroyed;
    native->view = std::make_shared<webview2::WebView>(*window, options, std::move(events));
    send_messages_to(*window, native.get());

    resize_within_work_area(*window, outer_size(*window, options.inner_size));
    SetTimer(*window, creation_timer, creation_limit_ms, nullptr);
    PostMessageW(*window, start_web_view_message, 0, 0);
    return std::shared_ptr<WebWindow>(new WebWindow(std::move(native)));
}

WindowId WebWindow::native_handle() const {
    return to_window_id(native_->window);
}

void WebWindow::unminimize() {
    if (IsIconic(native_->window)) ShowWindow(native_->window, SW_RESTORE);
}

void WebWindow::show() {
    ShowWindow(native_->window, SW_SHOW);
}

void WebWindow::focus() {
    SetForegroundWindow(native_->window);
    native_->view->take_focus();
}

void WebWindow::destroy() {
    if (native_->window != nullptr) DestroyWindow(native_->window);
}

void WebWindow::post_message(std::string_view json) {
    native_->view->post_message(json);
}

Win32Result<std::optional<std::uint32_t>> WebWindow::watch_processes(ProcessFailed on_failure) {
    return native_->view->watch_processes(std::move(on_failure));
}

}  // namespace trevale::host
