// The configuration as it travels between the host and the page.

/** "Ctrl+", "Alt+" and "Shift+", in that order, before one key name. The empty text means no key. */
export type Chord = string;

export type MacroMode = "simple_combo" | "rotation_222" | "rotation_15";
export type UpdateChannel = "stable" | "nightly";
export type MoveDirection = "up" | "down" | "left" | "right";
export type HotkeySlot = "primary_action" | "lure_toggle" | "guild_daily" | "cycle_mode" | "resync";

export interface Point {
  x: number;
  y: number;
}

export interface ClientSize {
  width: number;
  height: number;
}

export interface GeneralConfig {
  use_controller: boolean;
  deadzone_move: number;
  panel_pos: Point;
  hud_expanded: boolean;
  active_mode: MacroMode;
}

export interface TargetWindowConfig {
  title: string;
  executable_path: string;
  class_name: string;
}

/** Plain key names: the host cannot read a chord here. */
export type MovementKeysConfig = Record<MoveDirection, string>;

export interface ComboAction {
  name: string;
  key: Chord;
}

export interface CustomAction extends ComboAction {
  /**
   * The page's own, and only while a typed name cannot be used: the name that steps and bindings still
   * know the action by. The host passes over it, and refuses to save such a draft anyway.
   */
  last_valid_name?: string;
}

export interface NormalComboConfig {
  immediate_steps: ComboAction[];
  post_combo_steps: ComboAction[];
  revive_after_ms: number;
}

export interface CalibrationConfig {
  player_pos: Point;
  tile_size_px: number;
  client_size: ClientSize;
}

export interface LureConfig {
  enabled: boolean;
  follow_keyboard: boolean;
  use_left_click: boolean;
  poke_move_key: Chord;
  interval_ms: number;
  pause_after_action_ms: number;
}

export interface CaptureConfig {
  special_balls: Chord[];
  mouse_balls: Chord[];
  directional_aim_enabled: boolean;
}

export interface GuildDailyConfig {
  renew_pos: Point;
  confirm_pos: Point;
  client_size: ClientSize;
  confirm_delay_ms: number;
}

export interface UtilityKeysConfig {
  buff_key: Chord;
  potion_key: Chord;
  change_target_key: Chord;
  pokestop_key: Chord;
  combo_key: Chord;
  medicine_key: Chord;
  fulldef_key: Chord;
  revive_key: Chord;
  custom_actions: CustomAction[];
}

export interface RarityTier {
  name: string;
  cd_ms: number;
}

export interface IndicatorConfig {
  enabled: boolean;
  locked: boolean;
  size_px: number;
  offset_x: number;
  offset_y: number;
  blue_alert_threshold_ms: number;
}

export interface Pair222Profile {
  name: string;
  tank_name: string;
  tank_cd_ms: number;
  secondary_name: string;
  secondary_cd_ms: number;
  min_lure_ms: number;
  min_secondary_out_ms: number;
}

export interface TeamProfile222 {
  id: string;
  name: string;
  /** Exactly three. */
  pairs: Pair222Profile[];
  fast_switch: boolean;
}

export interface SkillEntry15 {
  key: Chord;
  cd_ms: number;
}

export type GuestPosition15 = "opener" | "middle" | "finisher";

export interface GuestSkill15 {
  /** The lending trio, counted from 1. */
  from_team: number;
  from_position: GuestPosition15;
  key: Chord;
  cd_ms: number;
  in_auto_combo: boolean;
}

export interface Trio15Profile {
  name: string;
  opener_name: string;
  opener_cd_ms: number;
  middle_name: string;
  finisher_name: string;
  finisher_cd_ms: number;
  part1_skills: SkillEntry15[];
  part2_skills: SkillEntry15[];
  part2_auto_combo: boolean;
  min_lure1_ms: number;
  min_lure2_ms: number;
  sleep_after_part1_ms: number | null;
  sleep_after_part2_ms: number | null;
  guest_skill: GuestSkill15 | null;
}

export interface TeamProfile15 {
  id: string;
  name: string;
  /** Exactly two. */
  trios: Trio15Profile[];
}

export interface RotationSupport222 {
  combo_pokestop: boolean;
  combo_medicine: boolean;
  switch_call_fulldef: boolean;
  switch_in_pokestop: boolean;
  switch_in_potion: boolean;
}

export interface RotationSupport15 extends RotationSupport222 {
  entered_pokestop: boolean;
  entered_medicine: boolean;
  part1_potion: boolean;
  part1_fulldef: boolean;
}

export interface RotationsConfig {
  /** Exactly six, none empty. */
  call_keys: Chord[];
  timer_enabled: boolean;
  adaptive_rhythm_enabled: boolean;
  rarities: RarityTier[];
  indicator: IndicatorConfig;
  active_profile_222: string;
  active_profile_15: string;
  profiles_222: TeamProfile222[];
  profiles_15: TeamProfile15[];
  support_222: RotationSupport222;
  support_15: RotationSupport15;
}

export interface FineTuningConfig {
  key_hold_ms: number;
  step_gap_ms: number;
  team_switch_debounce_ms: number;
  sleep_after_tank_combo_ms: number;
  sleep_after_switch_ms: number;
  sleep_after_combo_ms: number;
  hoenn15_skill_gap_ms: number;
  hoenn15_sleep_after_part1_ms: number;
  hoenn15_sleep_after_part2_ms: number;
  hoenn15_guest_sleep_after_ms: number;
  cast_latency_ms: number;
  exit_latency_ms: number;
  ball_entry_latency_ms: number;
  cooldown_margin_ms: number;
  planner_out_reserve_ms: number;
  planner_ball_reserve_ms: number;
  combo_preparation_ms: number;
  in_ball_block_ms: number;
  adaptive_window_laps: number;
  adaptive_min_samples: number;
  adaptive_up_smoothing_pct: number;
}

export type ControllerButton =
  | "A"
  | "B"
  | "X"
  | "Y"
  | "LB"
  | "RB"
  | "LT"
  | "RT"
  | "Back"
  | "Start"
  | "LS"
  | "RS"
  | `${"Dpad" | "LeftStick" | "RightStick"}${Capitalize<MoveDirection>}`;

export type ControllerAction =
  | { kind: "move"; direction: MoveDirection }
  | { kind: "lure_toggle" }
  | { kind: "capture" }
  | { kind: "change_target" }
  | { kind: "guild_daily" }
  | { kind: "normal_combo" }
  | { kind: "catalog_action"; action_name: string }
  | { kind: "call_pokemon"; slot: number }
  | { kind: "next_rotation_action" }
  | { kind: "resync_rotation" }
  | { kind: "cycle_mode" }
  | { kind: "composite"; id: number };

export type ButtonBindings = Partial<Record<ControllerButton, ControllerAction>>;

export interface BindingsConfig {
  global_actions: ButtonBindings;
  mode_actions: Record<MacroMode, ButtonBindings>;
  /** A slot without a shortcut has no entry: the host refuses an empty text here. */
  hotkeys: Partial<Record<HotkeySlot, string>>;
}

export type CompositeMouseAction = "move" | "left_click" | "right_click";

export type CompositeStep =
  | { kind: "catalog"; name: string }
  | { kind: "key"; key: Chord }
  | { kind: "call_pokemon"; slot: number }
  | { kind: "wait"; ms: number }
  | { kind: "mouse"; action: CompositeMouseAction; point: Point; client_size: ClientSize };

export interface CompositeAction {
  id: number;
  name: string;
  hotkey: string;
  steps: CompositeStep[];
}

export interface UpdatesConfig {
  auto_check_enabled: boolean;
  auto_install_on_startup: boolean;
  channel: UpdateChannel;
}

export interface Config {
  general: GeneralConfig;
  target_window: TargetWindowConfig;
  movement_keys: MovementKeysConfig;
  normal_combo: NormalComboConfig;
  calibration: CalibrationConfig;
  lure: LureConfig;
  capture: CaptureConfig;
  guild_daily: GuildDailyConfig;
  utility_keys: UtilityKeysConfig;
  rotations: RotationsConfig;
  fine_tuning: FineTuningConfig;
  bindings: BindingsConfig;
  composite_actions: CompositeAction[];
  updates: UpdatesConfig;
}
