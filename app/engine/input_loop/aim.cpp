/*
 * Turns held directions into points on the tiles around the player. A directional aim is armed,
 * offered the directions as they change, and taken once with the last point it found; the lure
 * instead gives click after click, spaced by an interval.
 */
#include "app/engine/input_loop/aim.hpp"

#include <utility>

#include "base/saturating.hpp"

namespace trevale {
namespace {

constexpr int aim_distance = 1;
constexpr int lure_distance = 2;

// None for no step, and for a tile outside the client area.
std::optional<Point> tile_point(TileStep step, int distance, const CalibrationConfig& calibration) {
    if (step == TileStep{}) return std::nullopt;
    // Worked out in 64 bits and then clamped, so that large settings cannot overflow. With 64 px
    // tiles and the player at (400, 300), a step right at distance 2 gives (528, 300).
    const std::int64_t reach = std::int64_t{calibration.tile_size_px} * distance;
    const Point point{saturating_cast<std::int32_t>(calibration.player_pos.x + step.dx * reach),
                      saturating_cast<std::int32_t>(calibration.player_pos.y + step.dy * reach)};
    if (!point_in_client(calibration.client_size, point)) return std::nullopt;
    return point;
}

}  // namespace

TileStep TileStep::of(DirectionMask mask) {
    const auto held = [mask](MoveDirection direction) {
        return (mask & direction_bit(direction)) != 0 ? 1 : 0;
    };
    // Opposite directions cancel out, so Left and Right together give 0. Down is positive.
    return {held(MoveDirection::Right) - held(MoveDirection::Left),
            held(MoveDirection::Down) - held(MoveDirection::Up)};
}

bool is_calibrated_view(const TargetSnapshot& target, const CalibrationConfig& calibration) {
    return target.focus.is_focused() && target.client_rect &&
           calibration.client_size.matches_client_rect(*target.client_rect);
}

void DirectionalAim::arm(AimKind kind) {
    armed_ = AimResult{kind};
    // Makes a direction that is already held count as new.
    last_step_ = {};
}

std::optional<Point> DirectionalAim::offer(DirectionMask mask, const CalibrationConfig& calibration) {
    const TileStep step = TileStep::of(mask);
    // Stands before the early return so that a release counts even when nothing is armed.
    if (step == TileStep{}) waiting_for_release_ = false;
    if (!armed_ || step == last_step_) return std::nullopt;

    const auto point = tile_point(step, aim_distance, calibration);
    // A step without a point is not remembered, so it is tried again on the next offer. Letting go
    // gives no point either, and the earlier one stays armed.
    if (point) {
        last_step_ = step;
        armed_->point = point;
    }
    return point;
}

std::optional<AimResult> DirectionalAim::take() {
    if (armed_ && armed_->point) waiting_for_release_ = true;
    return std::exchange(armed_, std::nullopt);
}

std::optional<Point> LureFollow::next_click(DirectionMask mask, const CalibrationConfig& calibration,
                                            Duration interval, Instant now) {
    const TileStep step = TileStep::of(mask);
    // A new direction clicks at once; only an unchanged one waits for the interval.
    if (step == last_step_ && now - last_click_ < interval) return std::nullopt;

    const auto point = tile_point(step, lure_distance, calibration);
    if (point) {
        last_step_ = step;
        last_click_ = now;
    }
    return point;
}

}  // namespace trevale
