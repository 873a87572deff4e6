#include "win32/calibration_overlay/calibration_overlay.hpp"

#include <windows.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "base/log.hpp"
#include "base/text.hpp"
#include "win32/calibration_overlay/film.hpp"
#include "win32/overlay/gdi_win.hpp"
#include "win32/overlay/window_win.hpp"
#include "win32/worker.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_win32::calibration_overlay"};
constexpr const wchar_t* film_window_class = L"TrevaleCalibrationOverlayClass";
constexpr BYTE film_opacity = 148;

Win32Result<HINSTANCE> register_class() {
    constexpr const char* api = "RegisterClassW(CalibrationOverlay)";
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (instance == nullptr) return last_api_failure(api);
    if (!register_overlay_class(instance, film_window_class, IDC_CROSS)) {
        return win32_failure(Win32Error::Api{api, "RegisterClassW retornou 0"});
    }
    return instance;
}

void fill(HDC dc, const RECT& rect, COLORREF color) {
    const GdiObject brush{CreateSolidBrush(color)};
    FillRect(dc, &rect, static_cast<HBRUSH>(brush.get()));
}

// The black outline keeps the text readable over whatever the game shows through the film.
void draw_outlined_text(HDC dc, const std::wstring& text, const RECT& rect) {
    const GdiObject font{CreateFontW(20, 0, 0, 0, FW_SEMIBOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                                     DEFAULT_PITCH | FF_DONTCARE, L"Segoe UI")};
    const GdiSelection selection(dc, font);
    SetBkMode(dc, TRANSPARENT);
    const auto draw = [&](Point shift, COLORREF color) {
        RECT shifted = rect;
        OffsetRect(&shifted, shift.x, shift.y);
        SetTextColor(dc, color);
        DrawTextW(dc, text.c_str(), -1, &shifted, DT_WORDBREAK);
    };
    constexpr std::array<Point, 8> outline{
        {{-2, 0}, {2, 0}, {0, -2}, {0, 2}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
    for (const Point shift : outline) draw(shift, RGB(0, 0, 0));
    draw({}, RGB(240, 248, 255));
}

void draw_cross(HDC dc, Point centre) {
    const GdiObject pen{CreatePen(PS_SOLID, 2, RGB(56, 189, 248))};
    const GdiSelection selection(dc, pen);
    MoveToEx(dc, centre.x - 14, centre.y, nullptr);
    LineTo(dc, centre.x + 15, centre.y);
    MoveToEx(dc, centre.x, centre.y - 14, nullptr);
    LineTo(dc, centre.x, centre.y + 15);
}

void draw_film(HDC dc, const FilmState& film) {
    const auto [width, height] = film.client_size();
    fill(dc, {0, 0, width, height}, RGB(6, 8, 16));
    fill(dc, {20, 20, std::max(width - 20, 260), 132}, RGB(14, 21, 36));
    draw_outlined_text(dc, to_utf16(film.instructions()), {34, 30, std::max(width - 34, 240), 126});
    if (const auto corner = film.player_point()) draw_cross(dc, *corner);
}

// Passes the window's messages to the film, and closes once that is finished.
class FilmWindow {
public:
    explicit FilmWindow(FilmState& film) : film_(film) {}

    Win32Result<> open(HINSTANCE instance, ClientRect client) {
        const OverlayWindow::Spec spec{film_window_class, L"Trevale Macro — Calibração", WS_EX_LAYERED,
                                       client};
        if (!window_.create(instance, spec, std::bind_front(&FilmWindow::handle, this))) {
            return last_api_failure("CreateWindowExW(CalibrationOverlay)");
        }
        SetLayeredWindowAttributes(window_.get(), 0, film_opacity, LWA_ALPHA);
        // Unlike the other overlays it takes the keyboard, for Esc.
        ShowWindow(window_.get(), SW_SHOW);
        SetForegroundWindow(window_.get());
        return {};
    }

private:
    std::optional<LRESULT> handle(UINT message, WPARAM wparam, LPARAM lparam) {
        switch (message) {
            case WM_PAINT: window_.paint(message, wparam, [this](HDC dc) { draw_film(dc, film_); }); return 0;
            case WM_DESTROY: PostQuitMessage(0); return 0;
            case WM_LBUTTONDOWN: return 0;
            case WM_LBUTTONUP: film_.click(message_point(lparam)); break;
            case WM_RBUTTONDOWN: film_.cancel(FilmCancel::RightButton); break;
            case WM_CLOSE: film_.cancel(FilmCancel::Closed); break;
            case WM_KEYDOWN:
                if (wparam != VK_ESCAPE) return std::nullopt;
                film_.cancel(FilmCancel::Escape);
                break;
            default: return std::nullopt;
        }
        if (film_.finished()) {
            window_.destroy();
        } else {
            window_.invalidate();
        }
        return 0;
    }

    FilmState& film_;
    OverlayWindow window_;
};

// Returns when the window is gone, or with the error that kept it from opening.
Win32Result<FilmOutcome> run_film(HINSTANCE instance, CalibrationKind kind, ClientRect client,
                                  const Handshake<DWORD>& handshake) {
    const DWORD thread_id = create_message_queue();
    FilmState film(kind, {client.width, client.height});
    FilmWindow window(film);
    if (const auto opened = window.open(instance, client); !opened) return std::unexpected(opened.error());
    handshake.send(thread_id);
    run_message_loop();
    return film.outcome();
}

void film_thread_main(CalibrationKind kind, ClientRect client, const Sender<FilmOutcome>& results,
                      const Handshake<DWORD>& handshake) {
    static const auto instance = register_class();
    if (!instance) {
        handshake.send(std::unexpected(instance.error()));
        return;
    }
    // A film that never opened has only its error, which the starter reports: an outcome would tell the
    // player a second time.
    if (const auto outcome = run_film(*instance, kind, client, handshake)) {
        results.send(*outcome);
        logger.debug("película de calibração encerrada");
    } else {
        handshake.send(std::unexpected(outcome.error()));
    }
}

}  // namespace

struct CalibrationOverlay::Window : StartedWorker<DWORD> {};

Win32Result<std::unique_ptr<CalibrationOverlay>> CalibrationOverlay::open(CalibrationKind kind,
                                                                          ClientRect client,
                                                                          Sender<FilmOutcome> results) {
    auto worker =
        start_worker<DWORD>("trevale-calibration-overlay",
                            {"CalibrationOverlay", "thread de calibração encerrou antes de abrir a película"},
                            std::bind_front(film_thread_main, kind, client, std::move(results)));
    if (!worker) return std::unexpected(worker.error());
    std::unique_ptr<CalibrationOverlay> overlay(new CalibrationOverlay);
    overlay->window_ = std::make_unique<Window>(Window{std::move(*worker)});
    return overlay;
}

CalibrationOverlay::CalibrationOverlay() = default;

CalibrationOverlay::~CalibrationOverlay() {
    post_thread_message(window_->value, WM_QUIT);
}

}  // namespace trevale
