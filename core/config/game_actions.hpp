#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/config/catalog.hpp"
#include "core/geometry.hpp"
#include "core/keys.hpp"

namespace trevale {

struct MovementKeysConfig {
    KeyCode up = KeyCode::W;
    KeyCode down = KeyCode::S;
    KeyCode left = KeyCode::A;
    KeyCode right = KeyCode::D;

    // Indexed by MoveDirection.
    constexpr std::array<KeyCode, 4> by_direction() const { return {up, down, left, right}; }

    bool operator==(const MovementKeysConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(MovementKeysConfig, (), (up, down, left, right))

std::vector<ComboAction> default_immediate_steps();
std::vector<ComboAction> default_post_combo_steps();

// The simple combo.
struct NormalComboConfig {
    std::vector<ComboAction> immediate_steps = default_immediate_steps();
    std::vector<ComboAction> post_combo_steps = default_post_combo_steps();
    std::uint64_t revive_after_ms = 3000;  // the delay before the post-combo steps

    bool operator==(const NormalComboConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(NormalComboConfig, (), (immediate_steps, post_combo_steps, revive_after_ms))

// One key of a combo, ready to be played after its delay.
struct ComboStep {
    std::string name;
    std::uint64_t delay_ms = 0;
    KeyChord key;

    bool operator==(const ComboStep&) const = default;
};

bool combo_steps_have_key(std::span<const ComboAction> steps);

// The actions that have a key; the first of them gets no delay.
std::vector<ComboStep> collect_keyed_combo_actions(std::span<const ComboAction> actions,
                                                   std::uint64_t step_delay_ms);

// Where the player stands on the screen, and how large a map tile is.
struct CalibrationConfig {
    Point player_pos{936, 402};
    std::int32_t tile_size_px = 100;
    ClientSize client_size;

    bool operator==(const CalibrationConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(CalibrationConfig, (), (player_pos, tile_size_px, client_size))

struct LureConfig {
    bool enabled = true;
    bool follow_keyboard = true;
    bool use_left_click = false;
    std::optional<KeyChord> poke_move_key;
    std::uint64_t interval_ms = 500;
    std::uint64_t pause_after_action_ms = 400;

    bool operator==(const LureConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(LureConfig, (),
                      (enabled, follow_keyboard, use_left_click, poke_move_key, interval_ms,
                       pause_after_action_ms))

using BallKeys = std::array<std::optional<KeyChord>, 3>;

bool has_ball(const BallKeys& balls);

struct CaptureConfig {
    BallKeys special_balls;
    BallKeys mouse_balls;  // thrown at the mouse position
    bool directional_aim_enabled = true;

    bool operator==(const CaptureConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(CaptureConfig, (), (special_balls, mouse_balls, directional_aim_enabled))

// The two clicks that renew the guild's daily task.
struct GuildDailyConfig {
    Point renew_pos;
    Point confirm_pos;
    ClientSize client_size;
    std::uint64_t confirm_delay_ms = 300;

    constexpr bool renew_point_valid() const { return point_is_marked(client_size, renew_pos); }
    constexpr bool is_calibrated() const {
        return renew_point_valid() && point_is_marked(client_size, confirm_pos);
    }

    bool operator==(const GuildDailyConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(GuildDailyConfig, (), (renew_pos, confirm_pos, client_size, confirm_delay_ms))

}  // namespace trevale
