#include "win32/indicator/light.hpp"

#include <utility>

#include "base/saturating.hpp"

namespace trevale {
namespace {

// The window's position for an offset of (0, 0).
Point centred_position(const ClientRect& client, std::int32_t size) {
    const std::int32_t radius = indicator_diameter(size) / 2;
    return {saturating_add(client.x, client.width / 2 - radius),
            saturating_add(client.y, client.height / 2 - radius)};
}

// The offset that `visible_at` turns into this position. None for a state that is not over the game.
std::optional<IndicatorMove> offset_at(const IndicatorState& state, Point position) {
    if (!state.client_rect) return std::nullopt;
    const Point centred = centred_position(*state.client_rect, state.size);
    return IndicatorMove{saturating_sub(position.x, centred.x), saturating_sub(position.y, centred.y)};
}

}  // namespace

IndicatorState IndicatorState::visible_at(ClientRect client_rect, std::int32_t offset_x,
                                          std::int32_t offset_y, std::int32_t size, std::uint32_t color,
                                          bool locked, FocusState focus) {
    const Point centred = centred_position(client_rect, size);
    return {.focus = focus,
            .client_rect = client_rect,
            .x = saturating_add(centred.x, offset_x),
            .y = saturating_add(centred.y, offset_y),
            .size = indicator_diameter(size),
            .color = color,
            .visible = true,
            .locked = locked};
}

IndicatorLight::IndicatorLight(const IndicatorState& initial)
    : applied_(initial), position_{initial.x, initial.y} {
    applied_.visible = false;
}

LightChanges IndicatorLight::apply(const IndicatorState& state) {
    const IndicatorState previous = std::exchange(applied_, state);
    LightChanges changes;
    if (state.locked && drag_) {
        drag_.reset();
        changes.release_mouse = true;
    }
    if (state.locked != previous.locked) changes.click_through = state.locked;

    // Compared with where the window is, not with the previous state: an interrupted drag leaves the
    // window where no state ever put it.
    const bool moved = !drag_ && move_to(position_for(state));
    if (!state.visible) {
        changes.hide = previous.visible;
        return changes;
    }
    changes.show = !previous.visible;
    changes.render = changes.show || state.color != previous.color || state.size != previous.size;
    changes.move = moved && !changes.render;
    changes.restack = changes.show || state.focus != previous.focus;
    return changes;
}

LightChanges IndicatorLight::mouse_pressed(Point cursor) {
    if (!draggable()) return {};
    drag_ = Drag{cursor, position_};
    return {.capture_mouse = true};
}

LightChanges IndicatorLight::mouse_moved(Point cursor) {
    return {.move = drag_ && move_to(drag_->position_at(cursor))};
}

LightChanges IndicatorLight::mouse_released() {
    if (!std::exchange(drag_, std::nullopt)) return {};
    LightChanges changes{.release_mouse = true};
    changes.dropped = offset_at(applied_, position_);
    if (changes.dropped) drop_ = Drop{*changes.dropped, *offset_at(applied_, {applied_.x, applied_.y})};
    return changes;
}

LightChanges IndicatorLight::undo_drop(const IndicatorState& state) {
    drop_.reset();
    return apply(state);
}

// A state that is not over the game has no offset, and neither ends the drop's nor follows it.
Point IndicatorLight::position_for(const IndicatorState& state) {
    const Point position{state.x, state.y};
    const auto offset = offset_at(state, position);
    if (drop_ && offset && *offset != drop_->replaced) drop_.reset();
    if (!drop_ || !offset) return position;
    const Point centred = centred_position(*state.client_rect, state.size);
    return {saturating_add(centred.x, drop_->offset.offset_x),
            saturating_add(centred.y, drop_->offset.offset_y)};
}

bool IndicatorLight::move_to(Point position) {
    return std::exchange(position_, position) != position;
}

}  // namespace trevale
