// Shared by the page's unit tests, which lie beside their subjects in ui/.
import { vi } from "vitest";
import type { Config } from "../../ui/bridge/config";
import type { ConfigSnapshot } from "../../ui/bridge/results";
import type { Edit } from "../../ui/draft/edits";
import * as defaults from "../../ui/vocabulary/defaults";

const ORIGIN = { x: 0, y: 0 };
const NO_SIZE = { width: 0, height: 0 };
const SUPPORT = {
  combo_pokestop: true,
  combo_medicine: true,
  switch_call_fulldef: true,
  switch_in_pokestop: true,
  switch_in_potion: true,
};

const FACTORY_CONFIG: Config = {
  general: {
    use_controller: true,
    deadzone_move: 20000,
    panel_pos: defaults.DEFAULT_PANEL_POS,
    hud_expanded: false,
    active_mode: "simple_combo",
  },
  target_window: { title: "", executable_path: "", class_name: "" },
  movement_keys: { up: "W", down: "S", left: "A", right: "D" },
  normal_combo: {
    immediate_steps: defaults.DEFAULT_IMMEDIATE_STEPS,
    post_combo_steps: defaults.DEFAULT_POST_COMBO_STEPS,
    revive_after_ms: 3000,
  },
  calibration: { player_pos: { x: 936, y: 402 }, tile_size_px: 100, client_size: NO_SIZE },
  lure: {
    enabled: true,
    follow_keyboard: true,
    use_left_click: false,
    poke_move_key: "",
    interval_ms: 500,
    pause_after_action_ms: 400,
  },
  capture: { special_balls: ["", "", ""], mouse_balls: ["", "", ""], directional_aim_enabled: true },
  guild_daily: { renew_pos: ORIGIN, confirm_pos: ORIGIN, client_size: NO_SIZE, confirm_delay_ms: 300 },
  utility_keys: {
    buff_key: "",
    potion_key: "",
    change_target_key: "Tab",
    pokestop_key: "",
    combo_key: "",
    medicine_key: "",
    fulldef_key: "",
    revive_key: "",
    custom_actions: [],
  },
  rotations: {
    call_keys: ["1", "2", "3", "4", "5", "6"],
    timer_enabled: true,
    adaptive_rhythm_enabled: true,
    rarities: defaults.DEFAULT_RARITY_TIERS,
    indicator: defaults.DEFAULT_INDICATOR,
    active_profile_222: "",
    active_profile_15: "",
    profiles_222: [],
    profiles_15: [],
    support_222: SUPPORT,
    support_15: {
      ...SUPPORT,
      entered_pokestop: true,
      entered_medicine: true,
      part1_potion: true,
      part1_fulldef: true,
    },
  },
  fine_tuning: defaults.FINE_TUNING_DEFAULTS,
  bindings: {
    global_actions: {
      LeftStickUp: { kind: "move", direction: "up" },
      LeftStickDown: { kind: "move", direction: "down" },
      LeftStickLeft: { kind: "move", direction: "left" },
      LeftStickRight: { kind: "move", direction: "right" },
    },
    mode_actions: { simple_combo: {}, rotation_222: {}, rotation_15: {} },
    hotkeys: {},
  },
  composite_actions: [],
  updates: { auto_check_enabled: true, auto_install_on_startup: false, channel: "stable" },
};

/** The factory configuration after `edits`. */
export function configWith(...edits: Edit[]): Config {
  return edits.reduce((config, edit) => edit(config), structuredClone(FACTORY_CONFIG));
}

export function snapshotOf(revision: number, ...edits: Edit[]): ConfigSnapshot {
  return { revision, config: configWith(...edits), session: "this run" };
}

/** Puts an empty local storage in place and returns its contents. */
export function stubLocalStorage(): Map<string, string> {
  const items = new Map<string, string>();
  vi.stubGlobal("localStorage", {
    getItem: (key: string) => items.get(key) ?? null,
    setItem: (key: string, value: string) => items.set(key, value),
    removeItem: (key: string) => items.delete(key),
  });
  return items;
}
