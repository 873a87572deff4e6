/*
 * Works out the panel's rows and height from a state, and finds the header button under a point.
 * Rows are stacked downwards: lines, then expanded details, then a notice.
 */
#include "win32/hud/layout.hpp"

namespace trevale {

HudLayout hud_layout(const HudState& state) {
    HudLayout layout;
    int y = HudLayout::lines_y + HudLayout::line_height * static_cast<int>(state.lines.size());

    const auto* toggle = std::get_if<hud_expand::Toggle>(&state.expand);
    layout.details_shown = toggle != nullptr && toggle->expanded && !state.details.empty();
    if (layout.details_shown) {
        layout.separator_y = y + 3;
        layout.details_y = y + 7;
        y = layout.details_y + HudLayout::row_height * static_cast<int>(state.details.size());
    }

    layout.notice_shown = state.notice.has_value();
    if (layout.notice_shown) layout.notice_y = y + 4;
    // Two lines without details give y = 76 + 2 * 18 = 112, so the height is 142 with a notice and
    // 118 without.
    layout.height = y + (layout.notice_shown ? 30 : 6);
    return layout;
}

std::optional<HudButton> hud_hit_test(Point point, bool has_expand) {
    for (const HudButton button : hud_buttons) {
        const auto [left, top] = hud_button_origin(button);
        const bool inside = point.x >= left && point.x < left + hud_button_size && point.y >= top &&
                            point.y < top + hud_button_size;
        if (inside && (has_expand || button != HudButton::Expand)) return button;
    }
    return std::nullopt;
}

}  // namespace trevale
