#include "win32/indicator/indicator_handle.hpp"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "base/log.hpp"
#include "win32/indicator/light.hpp"
#include "win32/indicator/pixels.hpp"
#include "win32/overlay/gdi_win.hpp"
#include "win32/overlay/stacking.hpp"
#include "win32/overlay/window_win.hpp"
#include "win32/worker.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_win32::indicator"};
constexpr UINT state_changed_message = WM_APP + 21;
constexpr UINT drag_undone_message = WM_APP + 22;

struct Address {
    HWND window;
    DWORD thread_id;
};

Win32Result<HINSTANCE> register_class() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (instance == nullptr) {
        return win32_failure(
            Win32Error::Api{"RegisterClassW", "GetModuleHandleW falhou: " + to_string(IoError::last())});
    }
    if (!register_overlay_class(instance, indicator_window_class, IDC_SIZEALL)) {
        return win32_failure(
            Win32Error::Api{"RegisterClassW", "RegisterClassW retornou 0 para TrevaleCircleIndicatorClass"});
    }
    return instance;
}

// Gives the window its picture, position and size at once. Without a bitmap the old picture stays.
void render_indicator(HWND window, Point position, std::int32_t size, std::uint32_t color) {
    const std::int32_t diameter = indicator_diameter(size);
    const BITMAPINFO format{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                          .biWidth = diameter,
                                          .biHeight = -diameter,  // top row first
                                          .biPlanes = 1,
                                          .biBitCount = 32,
                                          .biCompression = BI_RGB}};
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    if (const GdiObject bitmap{CreateDIBSection(memory, &format, DIB_RGB_COLORS, &bits, nullptr, 0)}) {
        std::ranges::copy(indicator_pixels(diameter, color), static_cast<std::uint32_t*>(bits));
        const GdiSelection selection(memory, bitmap);
        POINT destination{position.x, position.y};
        SIZE extent{diameter, diameter};
        POINT source{};
        BLENDFUNCTION blend{.BlendOp = AC_SRC_OVER, .SourceConstantAlpha = 255, .AlphaFormat = AC_SRC_ALPHA};
        UpdateLayeredWindow(window, screen, &destination, &extent, memory, &source, 0, &blend, ULW_ALPHA);
        SetWindowPos(window, nullptr, position.x, position.y, diameter, diameter,
                     SWP_NOOWNERZORDER | SWP_NOACTIVATE | SWP_NOZORDER);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

void set_click_through(HWND window, bool click_through) {
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
    const LONG_PTR wanted = click_through ? style | WS_EX_TRANSPARENT : style & ~LONG_PTR{WS_EX_TRANSPARENT};
    if (wanted == style) return;
    SetWindowLongPtrW(window, GWL_EXSTYLE, wanted);
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
}

// Passes the window's messages to the light and carries out its answers.
class LightWindow {
public:
    LightWindow(const SnapshotCell<IndicatorState>& state, const Sender<IndicatorMove>& moves)
        : state_(state), moves_(moves), light_(*state.load()) {}

    Win32Result<HWND> create() {
        static const auto instance = register_class();
        if (!instance) return std::unexpected(instance.error());

        const IndicatorState& initial = light_.applied();
        const std::int32_t diameter = indicator_diameter(initial.size);
        const DWORD style = WS_EX_LAYERED | WS_EX_NOACTIVATE | (initial.locked ? WS_EX_TRANSPARENT : 0);
        const OverlayWindow::Spec spec{
            indicator_window_class, L"Trevale Indicator", style, {initial.x, initial.y, diameter, diameter}};
        if (!window_.create(*instance, spec, std::bind_front(&LightWindow::handle, this))) {
            return win32_failure(Win32Error::Api{
                "CreateWindowExW", "falha ao criar Indicador Circular: " + to_string(IoError::last())});
        }
        carry_out(light_.apply(*state_.load()));
        return window_.get();
    }

private:
    std::optional<LRESULT> handle(UINT message, WPARAM /*wparam*/, LPARAM lparam) {
        const Point point = message_point(lparam);
        switch (message) {
            case state_changed_message: carry_out(light_.apply(*state_.load())); break;
            case drag_undone_message: carry_out(light_.undo_drop(*state_.load())); break;
            case WM_LBUTTONDOWN:
                // So that a drag that came to nothing can be told from a press that never arrived.
                logger.debug("botão do mouse apertado no Indicador", {{"x", point.x}, {"y", point.y}});
                carry_out(light_.mouse_pressed(message_cursor()));
                break;
            case WM_MOUSEMOVE: carry_out(light_.mouse_moved(message_cursor())); break;
            case WM_LBUTTONUP:
                logger.debug("botão do mouse solto no Indicador", {{"x", point.x}, {"y", point.y}});
                carry_out(light_.mouse_released());
                break;
            case WM_CAPTURECHANGED:
                if (window_.loses_capture(lparam)) {
                    logger.debug("captura do mouse perdida pelo Indicador");
                    light_.capture_lost();
                }
                break;
            case WM_SETCURSOR:
                if (!light_.draggable()) return std::nullopt;
                SetCursor(LoadCursorW(nullptr, IDC_SIZEALL));
                return TRUE;
            case WM_DESTROY: PostQuitMessage(0); break;
            default: return passive_overlay_answer(message);
        }
        return 0;
    }

    void carry_out(const LightChanges& changes) {
        const IndicatorState& state = light_.applied();
        if (changes.capture_mouse) SetCapture(window_.get());
        if (changes.release_mouse) ReleaseCapture();
        if (changes.click_through) set_click_through(window_.get(), *changes.click_through);
        if (changes.render) render_indicator(window_.get(), light_.position(), state.size, state.color);
        if (changes.move) window_.move(light_.position());
        if (changes.show) window_.show();
        if (changes.restack) window_.place_overlay(state.focus);
        if (changes.hide) window_.hide();
        // A drop that never reaches the engine is never answered, so the light does not wait for its save.
        if (changes.dropped && !moves_.try_send(*changes.dropped))
            carry_out(light_.undo_drop(*state_.load()));
    }

    const SnapshotCell<IndicatorState>& state_;
    const Sender<IndicatorMove>& moves_;
    IndicatorLight light_;
    OverlayWindow window_;
};

void indicator_thread_main(const SnapshotCell<IndicatorState>& state, const Sender<IndicatorMove>& moves,
                           const Handshake<Address>& handshake) {
    const DWORD thread_id = create_message_queue();
    LightWindow light(state, moves);
    const auto window = light.create();
    if (!window) {
        handshake.send(std::unexpected(window.error()));
        return;
    }
    handshake.send(Address{*window, thread_id});
    run_message_loop();
    logger.debug("thread do Indicador Circular encerrada");
}

}  // namespace

struct IndicatorHandle::Window : StartedWorker<Address> {};

Win32Result<std::unique_ptr<IndicatorHandle>> IndicatorHandle::spawn(const IndicatorState& initial,
                                                                     Sender<IndicatorMove> moves) {
    std::unique_ptr<IndicatorHandle> indicator(new IndicatorHandle(initial));
    auto worker = start_worker<Address>(
        "trevale-indicator",
        {"IndicatorHandle::spawn", "thread do Indicador Circular encerrou antes de inicializar"},
        std::bind_front(indicator_thread_main, std::cref(indicator->state_), std::move(moves)));
    if (!worker) return std::unexpected(worker.error());
    indicator->window_ = std::make_unique<Window>(Window{std::move(*worker)});
    return indicator;
}

IndicatorHandle::IndicatorHandle(const IndicatorState& initial) : state_(initial) {}

IndicatorHandle::~IndicatorHandle() {
    if (window_) post_thread_message(window_->value.thread_id, WM_QUIT);
}

Win32Result<> IndicatorHandle::notify_window(Notice notice) {
    const UINT message = notice == Notice::StateChanged ? state_changed_message : drag_undone_message;
    if (!PostMessageW(window_->value.window, message, 0, 0)) {
        return last_api_failure("PostMessageW");
    }
    return {};
}

}  // namespace trevale
