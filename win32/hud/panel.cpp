/*
 * Decides how the HUD panel reacts to states and mouse events, and answers with changes for its
 * window to carry out. Outside a drag, a state is placed at once, and its height, position,
 * visibility and stacking are reported where they differ from what the panel remembers. During a
 * drag the panel follows the cursor and a new state is just noted, to be caught up with when the
 * drag ends.
 */
#include "win32/hud/panel.hpp"

#include <utility>

#include "base/saturating.hpp"

namespace trevale {
namespace {

std::optional<HudRequest> request_of(HudButton button, const HudState& state) {
    switch (button) {
        case HudButton::Controller: return hud_request::ToggleController{};
        case HudButton::Settings: return hud_request::OpenSettings{};
        case HudButton::Close: return hud_request::Quit{};
        case HudButton::Expand:
            if (std::holds_alternative<hud_expand::Toggle>(state.expand)) {
                return hud_request::ToggleExpanded{};
            }
            break;
        case HudButton::Drag: break;
    }
    return std::nullopt;
}

}  // namespace

PanelChanges HudPanel::apply(const HudState& state) {
    state_postponed_ = dragging();
    return dragging() ? PanelChanges{.repaint = true} : place(state);
}

PanelChanges HudPanel::mouse_moved(const HudState& state, Point point, Point cursor) {
    if (drag_) return {.position = move_to(drag_->position_at(cursor))};
    PanelChanges changes = set_hover(hud_hit_test(point, has_expand_button(state)));
    // Windows ends the tracking when it reports a leave, so it is requested again on the first
    // move after that.
    changes.track_mouse_leave = !std::exchange(tracking_, true);
    return changes;
}

PanelChanges HudPanel::mouse_pressed(Point point, Point cursor) {
    // Passing false can hide no button but Expand, so the test for Drag holds for any state.
    // Without a position the panel was never placed, and a drag has no start.
    if (hud_hit_test(point, false) != HudButton::Drag || !position_) return {};
    drag_ = Drag{cursor, *position_};
    return {.capture_mouse = true, .repaint = true, .refresh_tooltip = true};
}

PanelChanges HudPanel::mouse_released(const HudState& state, Point point) {
    if (!dragging()) {
        const auto button = hud_hit_test(point, has_expand_button(state));
        return {.request = button ? request_of(*button, state) : std::nullopt};
    }
    std::optional<Point> offset;
    if (position_ && state.client_rect) {
        // The offset counts from the client area, so the panel can follow it: a panel at (500,
        // 300) over an area at (420, 200) gives (80, 100).
        offset = Point{saturating_sub(position_->x, state.client_rect->x),
                       saturating_sub(position_->y, state.client_rect->y)};
    }
    // Must precede end_drag, which may place the panel and would otherwise put it back at the old
    // `panel_pos`.
    if (offset) drop_ = Drop{*offset, state.panel_pos};
    PanelChanges changes = end_drag(state);
    changes.release_mouse = true;
    if (offset) changes.request = hud_request::Moved{offset->x, offset->y};
    return changes;
}

PanelChanges HudPanel::mouse_left() {
    tracking_ = false;
    return dragging() ? PanelChanges{} : set_hover(std::nullopt);
}

PanelChanges HudPanel::capture_lost(const HudState& state) {
    return dragging() ? end_drag(state) : PanelChanges{};
}

PanelChanges HudPanel::undo_drop(const HudState& state) {
    drop_.reset();
    // Goes through apply, so that a new drag already under way is not disturbed.
    return apply(state);
}

std::optional<TooltipAnchor> HudPanel::tooltip_anchor() const {
    // `hover_` keeps its value through a drag, so the drag needs a test of its own.
    if (!visible_ || dragging() || !hover_ || !position_) return std::nullopt;
    return TooltipAnchor{*hover_, *position_};
}

PanelChanges HudPanel::place(const HudState& state) {
    if (drop_ && drop_->replaced != state.panel_pos) drop_.reset();
    const Point panel_pos = drop_ ? drop_->offset : state.panel_pos;

    PanelChanges changes{.refresh_tooltip = true};
    const int height = hud_layout(state).height;
    if (std::exchange(height_, height) != height) changes.height = height;

    if (state.focus.is_missing() || !state.client_rect) {
        changes.hide = std::exchange(visible_, false);
        // Forgetting the focus makes the panel restack when it is next shown, even for the same
        // focus.
        z_memo_.reset();
        return changes;
    }
    changes.position = move_to({saturating_add(state.client_rect->x, panel_pos.x),
                                saturating_add(state.client_rect->y, panel_pos.y)});
    changes.show = !std::exchange(visible_, true);
    if (std::exchange(z_memo_, state.focus) != state.focus) changes.restack = state.focus;
    changes.repaint = true;
    return changes;
}

// An equal state is never sent twice, so one that was postponed has to be caught up with here: the
// panel would otherwise outlive a game that closed during the drag.
PanelChanges HudPanel::end_drag(const HudState& state) {
    drag_.reset();
    return std::exchange(state_postponed_, false) ? place(state) : PanelChanges{.repaint = true};
}

PanelChanges HudPanel::set_hover(std::optional<HudButton> button) {
    const bool changed = std::exchange(hover_, button) != button;
    return {.repaint = changed, .refresh_tooltip = changed};
}

// Remembers the position and returns it if it is new, so a repeated one causes no move.
std::optional<Point> HudPanel::move_to(Point position) {
    if (std::exchange(position_, position) == position) return std::nullopt;
    return position;
}

}  // namespace trevale
