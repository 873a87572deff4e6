#pragma once

#include <optional>

#include "win32/hud/renderer_win.hpp"
#include "win32/hud/tooltip.hpp"
#include "win32/overlay/window_win.hpp"

namespace trevale {

// The tooltip's window. It lives on the display's thread and draws with the display's resources.
class TooltipWindow {
public:
    explicit TooltipWindow(HudResources& resources) : resources_(resources) {}

    Win32Result<> create(HINSTANCE instance);
    void refresh(const HudState& state, std::optional<TooltipAnchor> anchor);

private:
    std::optional<LRESULT> handle(UINT message, WPARAM wparam);
    void draw(HDC dc);

    HudResources& resources_;
    HudTooltip tooltip_;
    OverlayWindow window_;
};

}  // namespace trevale
