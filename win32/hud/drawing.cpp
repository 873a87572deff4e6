/*
 * Turns the state of the heads-up panel, or the text of a tooltip, into a list of shapes, without
 * painting anything itself. draw_hud takes the heights from hud_layout and passes one list through
 * the helpers, which append to it. Later shapes cover earlier ones, so the order of the calls
 * matters: the header and texts come first, then the optional details and notice, then the nightly
 * wash, and the border last.
 */
#include "win32/hud/drawing.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/text.hpp"
#include "win32/hud/icons.hpp"
#include "win32/hud/palette.hpp"

namespace trevale {
namespace {

constexpr float panel_right = hud_width;
constexpr float text_left = 11;
constexpr float text_right = 319;
constexpr float pill_right = 320;
// Kept free between a pill and the text to its left.
constexpr float pill_gap = 8;

// The colours of an outlined shape with something drawn inside it.
struct Skin {
    Color fill;
    Color edge;
    // The icon of a button or the text of a pill.
    Color content;
};

void draw_text(DisplayList& list, HudFont font, std::string_view text, RectF rect, Color color) {
    // Empty texts are dropped here, so callers can pass optional ones without a check.
    if (!text.empty()) list.shapes.emplace_back(shape::Text{std::string(text), rect, font, color});
}

void draw_rule(DisplayList& list, float left, float right, float y, Color color) {
    list.shapes.emplace_back(shape::Line{{left, y}, {right, y}, color, 1});
}

void draw_plate(DisplayList& list, RectF rect, float radius, const Skin& skin) {
    // The fill goes first, or it would cover the inner half of the outline, which runs along the
    // same rectangle.
    list.shapes.emplace_back(shape::RoundedBox{rect, radius, skin.fill, shape::filled});
    list.shapes.emplace_back(shape::RoundedBox{rect, radius, skin.edge, 1});
}

void draw_pill(DisplayList& list, RectF rect, const Skin& skin, HudFont font, std::string_view text) {
    // Half the height as the radius makes the ends round: 9 for a badge 18 high.
    draw_plate(list, rect, (rect.bottom - rect.top) / 2, skin);
    draw_text(list, font, text, rect, skin.content);
}

void draw_border(DisplayList& list, float radius, Color color, float stroke) {
    // Half of the panel's stroke of 1.5, so that an outline centred on this rectangle stays within
    // the list's bounds. The tooltip's stroke of 1 then covers 0.25 to 1.25.
    constexpr float inset = 0.75F;
    const RectF rect{inset, inset, static_cast<float>(list.width) - inset,
                     static_cast<float>(list.height) - inset};
    list.shapes.emplace_back(shape::RoundedBox{rect, radius, color, stroke});
}

Skin button_skin(HudButton button, const HudState& state, bool hovered, bool dragging) {
    using namespace palette;
    const Skin plain{hovered ? button_hover : button_fill, border, text_primary};
    switch (button) {
        case HudButton::Expand:
            // Anything but a Toggle gets the disabled look, which hovering does not change.
            if (std::holds_alternative<hud_expand::Toggle>(state.expand)) return plain;
            return {button_disabled_fill, button_disabled_edge, button_disabled_icon};
        case HudButton::Drag:
            // Dragging is checked first, so its accent edge shows whether or not the pointer is
            // over the button.
            if (dragging) return {button_hover, accent, accent};
            return hovered ? Skin{button_hover, border, accent} : plain;
        case HudButton::Controller: {
            // The edge and the icon show the controller's state, so hovering changes just the
            // fill.
            const Color color = controller_state(state.controller_enabled, state.controller_connected);
            return {plain.fill, color, color};
        }
        case HudButton::Close:
            if (hovered) return {close_hover_fill, close_hover_edge, text_primary};
            return {button_fill, border, text_secondary};
        case HudButton::Settings: break;
    }
    return plain;
}

HudIcon button_icon(HudButton button, const HudState& state) {
    switch (button) {
        case HudButton::Drag: return HudIcon::MoveArrows;
        case HudButton::Controller: return HudIcon::Gamepad;
        case HudButton::Settings: return HudIcon::Gear;
        case HudButton::Close: return HudIcon::Cross;
        case HudButton::Expand: break;
    }
    // Null when expanding is not possible; the disabled button then shows the downward chevron,
    // like a collapsed panel.
    const auto* toggle = std::get_if<hud_expand::Toggle>(&state.expand);
    return toggle != nullptr && toggle->expanded ? HudIcon::ChevronUp : HudIcon::ChevronDown;
}

void draw_button(DisplayList& list, HudButton button, const Skin& skin, HudIcon icon) {
    constexpr float size = hud_button_size;
    const auto left = static_cast<float>(hud_button_origin(button).x);
    const auto top = static_cast<float>(hud_button_origin(button).y);
    draw_plate(list, {left, top, left + size, top + size}, 6, skin);
    // The icon is placed by its centre, the plate by its top left corner.
    draw_icon(list, icon, {left + size / 2, top + size / 2}, skin.content);
}

void draw_header(DisplayList& list, const HudState& state, std::optional<HudButton> hover, bool dragging) {
    constexpr float bottom = 34;
    list.shapes.emplace_back(shape::Box{{0, 0, panel_right, bottom}, palette::header_fill});
    // Painted after the header's fill, which would otherwise hide this strip.
    list.shapes.emplace_back(shape::Box{{0, 0, panel_right, 2.5F}, palette::tone(state.tone)});
    draw_rule(list, 1, panel_right - 1, bottom, palette::border);

    const bool has_expand = has_expand_button(state);
    // Trimming only tests for a blank title; a title with text is drawn with its spaces.
    const std::string_view title = trim(state.title).empty() ? hud_default_title : state.title;
    // Without the expand button the title gains 28 units, from 180 to 208.
    draw_text(list, HudFont::Title, title, {text_left, 5, has_expand ? 180.0F : 208.0F, 30},
              palette::text_primary);
    for (const HudButton button : hud_buttons) {
        // The other buttons keep their places, because each origin depends on the button alone.
        if (button == HudButton::Expand && !has_expand) continue;
        // With nothing hovered the optional is empty and compares unequal to each button.
        draw_button(list, button, button_skin(button, state, hover == button, dragging),
                    button_icon(button, state));
    }
}

void draw_status(DisplayList& list, const HudState& state, bool dragging) {
    constexpr float top = HudLayout::status_y;
    const Color tone = palette::tone(state.tone);
    float right = text_right;
    // The badge is hidden during a drag, which leaves the whole row to the drag message.
    if (!dragging && !trim(state.badge).empty()) {
        // The width is estimated from the character count, as no text is measured here. Ten
        // characters give 64 + 16 = 80, so the pill starts at 240 and the status ends at 232. Five
        // would give 48 and are raised to 54; twenty would give 144 and are cut to 120.
        const float width =
            std::clamp(6.4F * static_cast<float>(char_count(state.badge)) + 16, 54.0F, 120.0F);
        draw_pill(list, {pill_right - width, top + 1, pill_right, top + 19},
                  {palette::soft(tone), palette::edge(tone), tone}, HudFont::Badge, state.badge);
        right = pill_right - width - pill_gap;
    }
    // Ten below the top is the middle of the row, which is 20 high. A soft halo goes under the
    // solid dot.
    constexpr PointF dot{15, top + 10};
    list.shapes.emplace_back(shape::Circle{dot, 6.5F, palette::soft(tone), shape::filled});
    list.shapes.emplace_back(shape::Circle{dot, 3.8F, tone, shape::filled});
    const std::string_view status = dragging ? std::string_view("Arrastando painel...") : state.status;
    draw_text(list, HudFont::Status, status, {26, top, right, top + 20}, palette::text_primary);
}

void draw_hint_and_lines(DisplayList& list, const HudState& state) {
    constexpr float top = HudLayout::hint_y;
    constexpr float height = HudLayout::line_height;
    float right = text_right;
    if (state.lure_active) {
        constexpr RectF pill{280, top + 1.5F, pill_right, top + 16.5F};
        draw_pill(list, pill, {palette::lure_fill, palette::lure_edge, palette::lure_text}, HudFont::Pill,
                  "LURE");
        // The hint now ends at 272 instead of 319, so a long one is cut before the pill.
        right = pill.left - pill_gap;
    }
    draw_text(list, HudFont::Line, state.hint, {text_left, top, right, top + height},
              palette::text_secondary);

    // A fixed start, so an empty hint leaves its row blank instead of moving the lines up. An
    // empty line likewise keeps its height.
    float y = HudLayout::lines_y;
    for (const auto& line : state.lines) {
        draw_text(list, HudFont::Line, line, {text_left, y, text_right, y + height}, palette::text_secondary);
        y += height;
    }
}

void draw_details(DisplayList& list, const std::vector<HudRow>& rows, const HudLayout& layout) {
    constexpr float height = HudLayout::row_height;
    // The half unit centres the line in a row of pixels; at a whole height, a stroke of 1 would
    // straddle two rows.
    draw_rule(list, text_left, text_right, static_cast<float>(layout.separator_y) + 0.5F, palette::border);
    auto y = static_cast<float>(layout.details_y);
    for (const auto& row : rows) {
        // Labels end at 97 and values start at 101, so a long label is cut instead of running into
        // its value.
        draw_text(list, HudFont::Detail, row.label, {text_left, y, 97, y + height}, palette::text_muted);
        draw_text(list, HudFont::Detail, row.value, {101, y, text_right, y + height},
                  palette::text_secondary);
        y += height;
    }
}

void draw_notice(DisplayList& list, const HudNotice& notice, float top) {
    const float bottom = top + 20;
    const Color color = palette::notice(notice.severity);
    list.shapes.emplace_back(
        shape::RoundedBox{{6, top, 324, bottom}, 5, palette::soft(color), shape::filled});
    float right = 318;
    // The count of further notices, such as +3, takes the right end of the bar, and the text then
    // stops at 288, four units before it.
    if (notice.more > 0) {
        draw_text(list, HudFont::Badge, '+' + std::to_string(notice.more), {292, top, right, bottom}, color);
        right = 288;
    }
    draw_text(list, HudFont::Notice, notice.text, {13, top, right, bottom}, color);
}

// Mixes each channel and the alpha linearly: a share of 0 gives the first colour, 1 the second. A
// channel going from 32 to 96 at 0.25 becomes 48. The share must stay between 0 and 1, or a
// channel could leave its eight bits and spill into its neighbours.
Color blend(Color from, Color to, float share) {
    Color blended{0, std::lerp(from.alpha, to.alpha, share)};
    for (const unsigned shift : {16U, 8U, 0U}) {
        const auto channel = [shift](Color color) {
            return static_cast<float>((color.rgb >> shift) & 0xFFU);
        };
        blended.rgb |= static_cast<std::uint32_t>(std::lround(std::lerp(channel(from), channel(to), share)))
                       << shift;
    }
    return blended;
}

// Row by row, because gradient brushes with translucent stops do not blend alike on every Direct2D.
void draw_nightly_wash(DisplayList& list) {
    const auto& stops = palette::nightly_wash;
    // Leaves the last row free, and stops at the last gradient stop, so that each row has a stop
    // below it.
    const int bottom = std::min(list.height - 1, static_cast<int>(stops.back().y));
    for (int row = 1; row < bottom; ++row) {
        const auto top = static_cast<float>(row);
        // Finds the first stop beyond the row's top, so the one before it lies at or above the
        // row. The stops must be sorted by height and the first must be at 1 or less, or from
        // would point before the array.
        const auto* to = std::ranges::upper_bound(stops, top, {}, &palette::GradientStop::y);
        const auto* from = to - 1;
        // Sampled at the middle of the row: between stops at 0 and 20, row 9 gets 9.5 / 20 =
        // 0.475. The divisor is above zero, because the stop above is at or before the row's top
        // and the stop below is past it.
        const Color color = blend(from->color, to->color, (top + 0.5F - from->y) / (to->y - from->y));
        list.shapes.emplace_back(shape::Box{{1, top, panel_right - 1, top + 1}, color});
    }
    // At 1.5 a stroke of 1 fills exactly the first row of the wash.
    draw_rule(list, 2, panel_right - 2, 1.5F, palette::nightly_line);
}

}  // namespace

DisplayList draw_hud(const HudState& state, std::optional<HudButton> hover, bool dragging) {
    // Needed before the list is made, since the panel's height depends on what the state shows.
    const HudLayout layout = hud_layout(state);
    DisplayList list{hud_width, layout.height, palette::background, {}};
    draw_header(list, state, hover, dragging);
    draw_status(list, state, dragging);
    draw_hint_and_lines(list, state);
    if (layout.details_shown) draw_details(list, state.details, layout);
    if (state.notice) draw_notice(list, *state.notice, static_cast<float>(layout.notice_y));
    // Lies over the texts and buttons and tints them, but comes before the border, which keeps its
    // own colour.
    if (state.nightly) draw_nightly_wash(list);
    draw_border(list, 10, dragging ? palette::accent : palette::border, 1.5F);
    return list;
}

DisplayList draw_tooltip(std::string_view text, int width, int height) {
    DisplayList list{width, height, palette::tooltip_background, {}};
    draw_border(list, 5.5F, palette::tooltip_border, 1);
    // In a tooltip narrower than 12 the right edge stays at 6, which gives an empty rectangle
    // instead of a reversed one.
    const RectF rect{6, 0, static_cast<float>(std::max(width - 6, 6)), static_cast<float>(height)};
    draw_text(list, HudFont::Tooltip, text, rect, palette::text_primary);
    return list;
}

}  // namespace trevale
