#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "win32/hud/layout.hpp"
#include "win32/hud/state.hpp"

namespace trevale {

inline constexpr int tooltip_height = 24;

// The hovered button, and where its panel is on the screen.
struct TooltipAnchor {
    HudButton button;
    Point panel;
};

// A tooltip as it stands on the screen.
struct TooltipView {
    std::string text;
    Point position;
    int width = 0;
    bool operator==(const TooltipView&) const = default;
};

// What the tooltip's window has to do, in this order.
struct TooltipChanges {
    bool place = false;
    bool reshape = false;
    bool show = false;
    bool repaint = false;
    bool hide = false;
    bool operator==(const TooltipChanges&) const = default;
};

// The width of a text in the tooltip's font; nothing when it cannot be measured.
using MeasureText = std::function<std::optional<float>(std::string_view)>;

// The behaviour of the window that names the hovered header button.
class HudTooltip {
public:
    TooltipChanges refresh(const HudState& state, std::optional<TooltipAnchor> anchor,
                           const MeasureText& measure);

    // What was shown last; nothing before the first showing.
    const std::optional<TooltipView>& view() const { return view_; }

private:
    std::optional<TooltipView> view_;
    bool shown_ = false;
};

}  // namespace trevale
