/*
 * Draws the header buttons' icons as lines, circles and boxes appended to a display list. A pen
 * holds the list, the centre and the colour, so the icon functions work in small offsets around
 * (0, 0), with y growing downwards. The entry point makes the pen and picks the function for the
 * icon.
 */
#include "win32/hud/icons.hpp"

#include <cmath>
#include <numbers>

namespace trevale {
namespace {

// Draws in one colour, with coordinates counted from the icon's centre.
class Pen {
public:
    Pen(DisplayList& list, PointF centre, Color color) : list_(list), centre_(centre), color_(color) {}

    void line(PointF from, PointF to, float stroke) const {
        list_.shapes.emplace_back(shape::Line{at(from), at(to), color_, stroke});
    }

    void circle(PointF centre, float radius, float stroke) const {
        list_.shapes.emplace_back(shape::Circle{at(centre), radius, color_, stroke});
    }

    // `corner` is half the size: {7.5, 4.5} gives a box 15 wide and 9 high around the centre.
    void rounded_box(PointF corner, float radius, float stroke) const {
        const RectF rect{centre_.x - corner.x, centre_.y - corner.y, centre_.x + corner.x,
                         centre_.y + corner.y};
        list_.shapes.emplace_back(shape::RoundedBox{rect, radius, color_, stroke});
    }

private:
    PointF at(PointF offset) const { return {centre_.x + offset.x, centre_.y + offset.y}; }

    DisplayList& list_;
    PointF centre_;
    Color color_;
};

// `down` is 1, or -1 for a chevron that points up.
void draw_chevron(const Pen& pen, float down) {
    // With `down` at 1 the strokes run from (-5, -2.2) and (5, -2.2) to a shared tip at (0, 2.8);
    // -1 mirrors them vertically.
    for (const float x : {-5.0F, 5.0F}) pen.line({x, -2.2F * down}, {0, 2.8F * down}, 1.7F);
}

void draw_move_arrows(const Pen& pen) {
    constexpr float reach = 6.2F;
    constexpr float barb = 2.3F;
    pen.line({-reach, 0}, {reach, 0}, 1.4F);
    pen.line({0, -reach}, {0, reach}, 1.4F);
    for (const auto [dx, dy] : {PointF{0, -1}, PointF{0, 1}, PointF{-1, 0}, PointF{1, 0}}) {
        for (const float side : {-barb, barb}) {
            // Goes back from the tip by `barb` and aside by as much. For the upward arrow with
            // side 2.3, the tip (0, -6.2) is joined to (-2.3, -3.9).
            const PointF end{dx * (reach - barb) + dy * side, dy * (reach - barb) + dx * side};
            pen.line({dx * reach, dy * reach}, end, 1.3F);
        }
    }
}

void draw_gamepad(const Pen& pen) {
    pen.rounded_box({7.5F, 4.5F}, 4, 1.5F);
    pen.line({-4.5F, 0}, {-1.5F, 0}, 1.4F);
    pen.line({-3, -1.5F}, {-3, 1.5F}, 1.4F);
    pen.circle({2.5F, 1.2F}, 1.1F, shape::filled);
    pen.circle({4.8F, -1.2F}, 1.1F, shape::filled);
}

void draw_gear(const Pen& pen) {
    pen.circle({}, 4.5F, 1.5F);
    pen.circle({}, 1.8F, 1.1F);
    for (int spoke = 0; spoke < 6; ++spoke) {
        const float angle = static_cast<float>(spoke) * std::numbers::pi_v<float> / 3;
        const float dx = std::cos(angle);
        const float dy = std::sin(angle);
        // The six spokes stand 60 degrees apart. They start at 4.7, inside the outer ring's
        // stroke, which reaches 4.5 + 0.75 = 5.25, so no gap shows.
        pen.line({4.7F * dx, 4.7F * dy}, {6.8F * dx, 6.8F * dy}, 1.6F);
    }
}

void draw_cross(const Pen& pen) {
    for (const float x : {-4.6F, 4.6F}) pen.line({x, -4.6F}, {-x, 4.6F}, 1.6F);
}

}  // namespace

void draw_icon(DisplayList& list, HudIcon icon, PointF centre, Color color) {
    const Pen pen(list, centre, color);
    switch (icon) {
        case HudIcon::ChevronUp: return draw_chevron(pen, -1);
        case HudIcon::ChevronDown: return draw_chevron(pen, 1);
        case HudIcon::MoveArrows: return draw_move_arrows(pen);
        case HudIcon::Gamepad: return draw_gamepad(pen);
        case HudIcon::Gear: return draw_gear(pen);
        case HudIcon::Cross: return draw_cross(pen);
    }
}

}  // namespace trevale
