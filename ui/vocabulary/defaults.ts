// The page's copy of the host's defaults and limits, for marking changed fields and restoring them.
import type { ComboAction, FineTuningConfig, IndicatorConfig, Point, RarityTier } from "../bridge/config";

export const MAX_NAME_LENGTH = 24;
export const MAX_COMBO_STEPS = 16;
export const MAX_COMPOSITE_ACTIONS = 16;
export const MAX_COMPOSITE_STEPS = 16;
export const MAX_WAIT_STEP_MS = 60000;

export const DEFAULT_RARITY_TIERS: RarityTier[] = [
  { name: "T1", cd_ms: 50000 },
  { name: "SR", cd_ms: 45000 },
  { name: "UR", cd_ms: 43000 },
  { name: "Lendário", cd_ms: 40000 },
  { name: "Mythic", cd_ms: 35000 },
];

export const DEFAULT_IMMEDIATE_STEPS: ComboAction[] = [
  { name: "Pokestop", key: "" },
  { name: "Medicine", key: "" },
  { name: "Combo", key: "" },
];

export const DEFAULT_POST_COMBO_STEPS: ComboAction[] = [
  { name: "Revive", key: "" },
  { name: "FullDef", key: "" },
];

export const DEFAULT_PANEL_POS: Point = { x: 210, y: 30 };

export const DEFAULT_INDICATOR: IndicatorConfig = {
  enabled: true,
  locked: true,
  size_px: 34,
  offset_x: 0,
  offset_y: -80,
  blue_alert_threshold_ms: 10000,
};

export const INDICATOR_COLORS = { green: "#33cc66", blue: "#33a3ff", yellow: "#ffe033", violet: "#b266ff" };

export const FINE_TUNING_DEFAULTS: FineTuningConfig = {
  key_hold_ms: 25,
  step_gap_ms: 50,
  team_switch_debounce_ms: 1000,
  sleep_after_tank_combo_ms: 3000,
  sleep_after_switch_ms: 600,
  sleep_after_combo_ms: 3000,
  hoenn15_skill_gap_ms: 400,
  hoenn15_sleep_after_part1_ms: 2700,
  hoenn15_sleep_after_part2_ms: 2700,
  hoenn15_guest_sleep_after_ms: 1000,
  cast_latency_ms: 250,
  exit_latency_ms: 1100,
  ball_entry_latency_ms: 250,
  cooldown_margin_ms: 0,
  planner_out_reserve_ms: 300,
  planner_ball_reserve_ms: 500,
  combo_preparation_ms: 235,
  in_ball_block_ms: 2000,
  adaptive_window_laps: 8,
  adaptive_min_samples: 3,
  adaptive_up_smoothing_pct: 50,
};

/** The time from one key of a sequence to the next, which is never shorter than a key is held. */
export function stepIntervalMs(tuning: FineTuningConfig): number {
  return Math.max(tuning.step_gap_ms, tuning.key_hold_ms);
}
