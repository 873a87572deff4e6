#pragma once

#include <cstdint>
#include <optional>

#include "base/clock.hpp"
#include "core/config/game_actions.hpp"
#include "core/gamepad.hpp"
#include "win32/window_tracker/target.hpp"

// From a direction to a map tile near the player, in client pixels.
namespace trevale {

// A step on the map: each part is -1, 0 or 1, and y grows downwards. Opposite directions cancel out.
struct TileStep {
    int dx = 0;
    int dy = 0;

    static TileStep of(DirectionMask mask);
    bool operator==(const TileStep&) const = default;
};

// Whether the game is in front and has the size that it was calibrated at.
bool is_calibrated_view(const TargetSnapshot& target, const CalibrationConfig& calibration);

enum class AimKind : std::uint8_t { Capture, ChangeTarget };

struct AimResult {
    AimKind kind{};
    std::optional<Point> point;
};

// While its button is held, the sticks choose one of the eight tiles around the player.
class DirectionalAim {
public:
    void arm(AimKind kind);
    // Gives the tile when the direction has just chosen a new one.
    std::optional<Point> offer(DirectionMask mask, const CalibrationConfig& calibration);
    std::optional<AimResult> take();

    bool is_armed() const { return armed_.has_value(); }
    // The stick that aimed must come to rest before it may walk again.
    bool is_busy() const { return is_armed() || waiting_for_release_; }

private:
    std::optional<AimResult> armed_;
    TileStep last_step_;
    bool waiting_for_release_ = false;
};

// Keeps the lure two tiles ahead of the walking player.
class LureFollow {
public:
    // A new direction is answered at once, the same one every `interval`.
    std::optional<Point> next_click(DirectionMask mask, const CalibrationConfig& calibration,
                                    Duration interval, Instant now);

private:
    TileStep last_step_;
    Instant last_click_;
};

}  // namespace trevale
