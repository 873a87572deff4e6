import type { Config, MacroMode } from "./config";
import { invoke, listen } from "./host";
import type * as Result from "./results";

/** The page's only way to the host: one method a command, one subscription an event. */
export const pageApi = {
  showSettingsWindow: () => invoke<null>("show_settings_window"),
  getConfigRevision: () => invoke<Result.ConfigSnapshot>("get_config_revision"),
  getDefaultConfig: () => invoke<Config>("get_default_config"),
  saveConfig: (config: Config, baseConfig: Config) =>
    invoke<Result.ConfigSnapshot>("save_config", { config, baseConfig }),
  evaluateConfig: (config: Config) => invoke<Result.ConfigEvaluation>("evaluate_config", { config }),
  gameKeyUses: (config: Config, hotkey: string) => invoke<string[]>("game_key_uses", { config, hotkey }),
  settingsHeartbeat: () => invoke<null>("settings_heartbeat"),
  getRuntimeStatus: () => invoke<Result.RuntimeStatus>("get_runtime_status"),
  getLiveGamepad: () => invoke<Result.LiveGamepadState>("get_live_gamepad"),
  getRotationTelemetry: () => invoke<Result.RotationTelemetry>("get_rotation_telemetry"),
  resyncRotationNow: () => invoke<null>("resync_rotation_now"),
  setActiveMode: (mode: MacroMode) => invoke<Result.ConfigSnapshot>("set_active_mode", { mode }),
  listOpenWindows: () => invoke<Result.WindowInfo[]>("list_open_windows_cmd"),
  toggleControllerNow: () => invoke<boolean>("toggle_controller_now"),
  startHotkeyCapture: () => invoke<null>("start_hotkey_capture"),
  cancelHotkeyCapture: () => invoke<null>("cancel_hotkey_capture"),
  startCalibration: (kind: Result.CalibrationKind) => invoke<null>("start_calibration", { kind }),
  openDataFolder: () => invoke<null>("open_data_folder"),
  exportConfigFile: (config: Config) => invoke<string | null>("export_config_file", { config }),
  importConfigFile: () => invoke<Result.ImportedConfig | null>("import_config_file"),
  getAppInfo: () => invoke<Result.AppInfo>("get_app_info"),
  checkForUpdates: (channel: string | null = null) =>
    invoke<Result.UpdateCheckResult>("check_for_updates", { channel }),
  pendingUpdate: (channel: string | null = null) =>
    invoke<Result.UpdatePendingPayload | null>("pending_update", { channel }),
  installUpdateNow: (channel: string | null = null) => invoke<null>("install_update_now", { channel }),

  onHotkeyCaptured: subscription<string>("hotkey-captured"),
  onHotkeyCaptureCancelled: subscription<null>("hotkey-capture-cancelled"),
  onConfigUpdated: subscription<Result.ConfigSnapshot>("config-updated"),
  onCalibrationFinished: subscription<Result.CalibrationResult>("calibration-finished"),
  onUpdatePending: subscription<Result.UpdatePendingPayload>("update-pending"),
  onUpdatePendingCleared: subscription<string>("update-pending-cleared"),
};

export type PageApi = typeof pageApi;

function subscription<Payload>(event: string) {
  return (handler: (payload: Payload) => void) => listen(event, handler);
}

/** The text of a failed command. */
export function errorText(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

/** For requests whose failure leaves the last known value on screen. */
export function ignoreFailure(): void {}
