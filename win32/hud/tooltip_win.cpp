#include "win32/hud/tooltip_win.hpp"

#include "base/log.hpp"
#include "win32/hud/drawing.hpp"
#include "win32/overlay/stacking.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_win32::hud::tooltip"};

}  // namespace

Win32Result<> TooltipWindow::create(HINSTANCE instance) {
    register_overlay_class(instance, tooltip_window_class, IDC_ARROW);
    const OverlayWindow::Spec spec{tooltip_window_class,
                                   L"Trevale HUD Tooltip",
                                   WS_EX_NOACTIVATE | WS_EX_TRANSPARENT,
                                   {0, 0, 120, tooltip_height}};
    if (!window_.create(instance, spec,
                        [this](UINT message, WPARAM wparam, LPARAM) { return handle(message, wparam); })) {
        return last_api_failure("CreateWindowExW");
    }
    return {};
}

void TooltipWindow::refresh(const HudState& state, std::optional<TooltipAnchor> anchor) {
    const TooltipChanges changes = tooltip_.refresh(state, anchor, [this](std::string_view text) {
        return resources_.text_width(text, HudFont::Tooltip);
    });
    const auto& view = tooltip_.view();
    if (!view) return;

    if (changes.place) {
        SetWindowPos(window_.get(), HWND_TOPMOST, view->position.x, view->position.y, view->width,
                     tooltip_height, SWP_NOACTIVATE);
    }
    if (changes.reshape) window_.round_corners(view->width, tooltip_height, 12);
    if (changes.show) window_.show();
    if (changes.repaint) window_.invalidate();
    if (changes.hide) window_.hide();
}

std::optional<LRESULT> TooltipWindow::handle(UINT message, WPARAM wparam) {
    switch (message) {
        case WM_PAINT:
        case WM_PRINTCLIENT: window_.paint(message, wparam, [this](HDC dc) { draw(dc); }); return 0;
        case WM_NCHITTEST: return HTTRANSPARENT;
        default: return passive_overlay_answer(message);
    }
}

void TooltipWindow::draw(HDC dc) {
    const auto& view = tooltip_.view();
    if (!view) return;
    const auto drawn = resources_.render(dc, draw_tooltip(view->text, view->width, tooltip_height));
    if (!drawn) logger.warn("falha ao renderizar tooltip do HUD Direct2D", {{"err", drawn.error()}});
}

}  // namespace trevale
