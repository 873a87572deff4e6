// What the host's commands answer and its events carry.
import type { ClientSize, Config, ControllerButton, HotkeySlot, MacroMode, Point } from "./config";

export interface ConfigSnapshot {
  revision: number;
  config: Config;
  /** The same text for one whole run of the program. */
  session: string;
}

export interface ReadinessIssue {
  summary: string;
  detail: string;
}

export interface ModeReadiness {
  ready: boolean;
  issues: ReadinessIssue[];
}

export type NoticeCode =
  | "config_load_failed"
  | "portable_mode_removed"
  | "rotation_interrupted"
  | "plan_failed"
  | "mode_incomplete"
  | "screen_resized"
  | "guild_daily_resized"
  | "controller_disconnected"
  | "hotkey_conflict"
  | "lure_waiting_focus"
  | "lure_not_calibrated"
  | "lure_missing_poke_move"
  | "guild_daily_incomplete"
  | "composite_missing_key"
  | "composite_mouse_incomplete"
  | "composite_mouse_resized"
  | "running_without_admin";

export interface Notice {
  code: NoticeCode;
  severity: "error" | "warning" | "info";
  short: string;
  detail: string;
  show_in_hud: boolean;
  hotkey_slot: HotkeySlot | null;
  composite_id: number | null;
}

export interface ConfigEvaluation extends Record<MacroMode, ModeReadiness> {
  notices: Notice[];
}

export interface RuntimeStatus {
  target_status: "missing" | "focused" | "background";
  client_size: ClientSize | null;
  controller_enabled: boolean;
  controller_connected: boolean;
  lure_active: boolean;
  calibrating: boolean;
  rotations_enabled: boolean;
  active_mode: MacroMode;
  notices: Notice[];
  startup_warning: string | null;
  config_path: string;
  logs_dir: string;
}

export interface LapTelemetry {
  lap_number: number;
  mode: string;
  real_ms: number;
  plan_ms: number;
  delta_ms: number;
  /** Null when it is not a finite number. */
  efficiency_pct: number | null;
  ms_per_lure: number;
  avg_lap_ms: number;
  adaptive_ref_ms: number;
  accepted_by_adaptive: boolean;
}

export interface RotationTelemetry {
  active: boolean;
  mode: string;
  profile_name: string;
  team_number: number;
  phase_label: string;
  armed: boolean;
  remaining_ms: number;
  plan_lap_ms: number;
  adaptive_ref_ms: number;
  adaptive_samples: number;
  indicator_color: string;
  /** Newest first. */
  recent_laps: LapTelemetry[];
}

export type CalibrationKind =
  "screen_and_tile" | "guild_daily_renew" | "guild_daily_confirm" | "composite_point";

export interface CapturedPoint {
  point: Point;
  client_size: ClientSize;
}

export interface CalibrationResult {
  ok: boolean;
  message: string;
  captured_point?: CapturedPoint;
}

export interface ImportedConfig {
  path: string;
  config: Config;
}

export interface AppInfo {
  channel: string;
  nightly: boolean;
  version: string;
}

export interface UpdatePendingPayload {
  version: string;
  channel: string;
}

export interface UpdateCheckResult {
  available: boolean;
  current_version: string;
  latest_version: string | null;
  notes: string | null;
  channel: string;
  detail: string | null;
}

export interface LiveGamepadState {
  connected: boolean;
  lx: number;
  ly: number;
  rx: number;
  ry: number;
  lt: number;
  rt: number;
  pressed_buttons: ControllerButton[];
}

export interface WindowInfo {
  id: number;
  title: string;
  executable_path: string;
  class_name: string;
  pid: number;
}
