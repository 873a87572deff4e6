#pragma once

#include <string_view>

namespace trevale::test {

// The file that a first start writes.
inline constexpr std::string_view default_file = R"(composite_actions = []

[general]
use_controller = true
deadzone_move = 20000
hud_expanded = false
active_mode = "simple_combo"

[general.panel_pos]
x = 210
y = 30

[target_window]
title = ""
executable_path = ""
class_name = ""

[movement_keys]
up = "W"
down = "S"
left = "A"
right = "D"

[normal_combo]
revive_after_ms = 3000

[[normal_combo.immediate_steps]]
name = "Pokestop"
key = ""

[[normal_combo.immediate_steps]]
name = "Medicine"
key = ""

[[normal_combo.immediate_steps]]
name = "Combo"
key = ""

[[normal_combo.post_combo_steps]]
name = "Revive"
key = ""

[[normal_combo.post_combo_steps]]
name = "FullDef"
key = ""

[calibration]
tile_size_px = 100

[calibration.player_pos]
x = 936
y = 402

[calibration.client_size]
width = 0
height = 0

[lure]
enabled = true
follow_keyboard = true
use_left_click = false
poke_move_key = ""
interval_ms = 500
pause_after_action_ms = 400

[capture]
special_balls = [
    "",
    "",
    "",
]
mouse_balls = [
    "",
    "",
    "",
]
directional_aim_enabled = true

[guild_daily]
confirm_delay_ms = 300

[guild_daily.renew_pos]
x = 0
y = 0

[guild_daily.confirm_pos]
x = 0
y = 0

[guild_daily.client_size]
width = 0
height = 0

[utility_keys]
buff_key = ""
potion_key = ""
change_target_key = "Tab"
pokestop_key = ""
combo_key = ""
medicine_key = ""
fulldef_key = ""
revive_key = ""
custom_actions = []

[rotations]
call_keys = [
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
]
timer_enabled = true
adaptive_rhythm_enabled = true
active_profile_222 = ""
active_profile_15 = ""
profiles_222 = []
profiles_15 = []

[[rotations.rarities]]
name = "T1"
cd_ms = 50000

[[rotations.rarities]]
name = "SR"
cd_ms = 45000

[[rotations.rarities]]
name = "UR"
cd_ms = 43000

[[rotations.rarities]]
name = "Lendário"
cd_ms = 40000

[[rotations.rarities]]
name = "Mythic"
cd_ms = 35000

[rotations.indicator]
enabled = true
locked = true
size_px = 34
offset_x = 0
offset_y = -80
blue_alert_threshold_ms = 10000

[rotations.support_222]
combo_pokestop = true
combo_medicine = true
switch_call_fulldef = true
switch_in_pokestop = true
switch_in_potion = true

[rotations.support_15]
combo_pokestop = true
combo_medicine = true
entered_pokestop = true
entered_medicine = true
part1_potion = true
part1_fulldef = true
switch_call_fulldef = true
switch_in_pokestop = true
switch_in_potion = true

[fine_tuning]
key_hold_ms = 25
step_gap_ms = 50
team_switch_debounce_ms = 1000
sleep_after_tank_combo_ms = 3000
sleep_after_switch_ms = 600
sleep_after_combo_ms = 3000
hoenn15_skill_gap_ms = 400
hoenn15_sleep_after_part1_ms = 2700
hoenn15_sleep_after_part2_ms = 2700
hoenn15_guest_sleep_after_ms = 1000
cast_latency_ms = 250
exit_latency_ms = 1100
ball_entry_latency_ms = 250
cooldown_margin_ms = 0
planner_out_reserve_ms = 300
planner_ball_reserve_ms = 500
combo_preparation_ms = 235
in_ball_block_ms = 2000
adaptive_window_laps = 8
adaptive_min_samples = 3
adaptive_up_smoothing_pct = 50

[bindings.global_actions.LeftStickUp]
kind = "move"
direction = "up"

[bindings.global_actions.LeftStickDown]
kind = "move"
direction = "down"

[bindings.global_actions.LeftStickLeft]
kind = "move"
direction = "left"

[bindings.global_actions.LeftStickRight]
kind = "move"
direction = "right"

[bindings.mode_actions.simple_combo]

[bindings.mode_actions.rotation_222]

[bindings.mode_actions.rotation_15]

[bindings.hotkeys]

[updates]
auto_check_enabled = true
auto_install_on_startup = false
channel = "stable"
)";

}  // namespace trevale::test
