import { copyFileSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { basename, join } from "node:path";
import { expect, test } from "vitest";

import { built, windowsPath } from "./support/desktop.ts";
import { answerFileDialog } from "./support/file_dialog.ts";
import { Overlays } from "./support/overlays.ts";
import { gameTitle } from "./support/practice_window.ts";
import { targetsGame } from "./support/program.ts";
import { openSettings } from "./support/settings.ts";
import { Stage } from "./support/stage.ts";

const stage = new Stage();

type Config = Record<string, Record<string, unknown>>;
type Snapshot = { revision: number; config: Config; session: string };

function edited(config: Config, section: string, changes: object): Config {
  return { ...config, [section]: { ...config[section], ...changes } };
}

/** The command lines of the machine's processes, a list of arguments each. */
function commandLines(): string[][] {
  return readdirSync("/proc").flatMap((pid) => {
    try {
      return [readFileSync(`/proc/${pid}/cmdline`, "utf8").split("\0").filter(Boolean)];
    } catch {
      return [];
    }
  });
}

test("the page reads, evaluates, saves, exports and imports the configuration", async () => {
  const { program, view } = await openSettings(stage, { config: "# Meu arquivo\n[futuro]\nx = 1 # fica\n" });
  const updates = await view.listen<Snapshot>("config-updated");

  const defaults = await view.invoke<Config>("get_default_config");
  const first = await view.invoke<Snapshot>("get_config_revision");
  expect(Object.keys(defaults).slice(0, 2)).toEqual(["general", "target_window"]);
  expect(first).toEqual({
    revision: 0,
    config: defaults,
    session: expect.stringMatching(/^\d+-[\d_-]{19}$/),
  });

  const draft = edited(defaults, "utility_keys", { combo_key: "F5" });
  const issue = { summary: expect.any(String), detail: expect.any(String) };
  const unready = { ready: false, issues: expect.arrayContaining([issue]) };
  expect(await view.invoke("evaluate_config", { config: draft })).toEqual({
    simple_combo: unready,
    rotation_222: unready,
    rotation_15: unready,
    notices: expect.arrayContaining([
      expect.objectContaining({ code: "mode_incomplete", hotkey_slot: null }),
    ]),
  });
  expect(await view.invoke("game_key_uses", { config: draft, hotkey: "F5" })).toEqual([
    expect.stringContaining("Combo"),
  ]);

  // The mode changes behind the draft's back, and survives its save.
  const moded = await view.invoke<Snapshot>("set_active_mode", { mode: "rotation_15" });
  const saved = await view.invoke<Snapshot>("save_config", { config: draft, baseConfig: defaults });
  expect(saved).toMatchObject({
    revision: 2,
    config: { general: { active_mode: "rotation_15" }, utility_keys: { combo_key: "F5" } },
  });
  expect(updates).toEqual([moded]);
  expect(program.savedConfig()).toContain("# Meu arquivo\n[futuro]\nx = 1 # fica\n");
  expect(program.savedConfig()).toContain('combo_key = "F5"');

  const path = join(stage.desktop.folder(), "copia.toml");
  const exported = view.invoke("export_config_file", { config: saved.config });
  await answerFileDialog(stage.desktop, "Exportar", path);
  expect(await exported).toBe(windowsPath(path));

  const imported = view.invoke("import_config_file");
  await stage.desktop.window("Importar configura.*");
  expect(await view.invoke("get_config_revision"), "answered while the dialog is open").toEqual(saved);
  await answerFileDialog(stage.desktop, "Importar", path);
  expect(await imported).toEqual({ path: windowsPath(path), config: saved.config });

  writeFileSync(path, "lure.enabled = 1");
  const refused = expect(view.invoke("import_config_file")).rejects.toThrow(
    `falha ao interpretar TOML em '${windowsPath(path)}': invalid type: integer \`1\`, expected a boolean for \`lure.enabled\` at line 1\nin \`lure.enabled\``,
  );
  await answerFileDialog(stage.desktop, "Importar", path);
  await refused;

  const cancelled = view.invoke("import_config_file");
  await answerFileDialog(stage.desktop, "Importar", null);
  expect(await cancelled).toBeNull();
});

test("the page watches and steers the engine, and hears its events", async () => {
  const game = await stage.openWindow();
  const { program, view } = await openSettings(stage, { config: targetsGame });
  const client_size = { width: game.client.width, height: game.client.height };
  await game.focus();

  expect(await view.invoke("get_app_info")).toEqual({
    channel: "stable",
    nightly: false,
    version: expect.stringMatching(/^\d+\.\d+\.\d+/),
  });
  await expect
    .poll(() => view.invoke("get_runtime_status"))
    .toEqual({
      target_status: "focused",
      client_size,
      controller_enabled: true,
      controller_connected: false,
      lure_active: false,
      calibrating: false,
      rotations_enabled: true,
      active_mode: "simple_combo",
      notices: expect.any(Array),
      startup_warning: null,
      config_path: windowsPath(program.configPath),
      logs_dir: windowsPath(join(program.dataDir, "logs")),
    });
  expect(await view.invoke("get_rotation_telemetry")).toMatchObject({ active: false, recent_laps: [] });
  expect(await view.invoke("get_live_gamepad")).toMatchObject({
    connected: false,
    lx: 0,
    pressed_buttons: [],
  });
  expect(await view.invoke("list_open_windows_cmd")).toContainEqual({
    id: expect.any(Number),
    title: gameTitle,
    executable_path: expect.stringMatching(/practice_window\.exe$/),
    class_name: expect.any(String),
    pid: expect.any(Number),
  });
  expect(await view.invoke("toggle_controller_now")).toBe(false);
  expect(await view.invoke("resync_rotation_now")).toBeNull();

  const captured = await view.listen("hotkey-captured");
  const cancelled = await view.listen("hotkey-capture-cancelled");
  expect(await view.invoke("start_hotkey_capture")).toBeNull();
  await stage.desktop.press("ctrl+F6");
  await expect.poll(() => captured).toEqual(["Ctrl+F6"]);
  await view.invoke("start_hotkey_capture");
  await stage.desktop.press("Escape");
  await expect.poll(() => cancelled).toEqual([null]);
  await view.invoke("start_hotkey_capture");
  expect(await view.invoke("cancel_hotkey_capture")).toBeNull();
  await stage.desktop.press("q");
  await expect.poll(() => game.saw()).toMatch(/Q$/);
  expect([captured.length, cancelled.length]).toEqual([1, 1]);

  const finished = await view.listen("calibration-finished");
  expect(await view.invoke("start_calibration", { kind: "composite_point" })).toBeNull();
  const film = await new Overlays(stage.desktop).film();
  expect(await view.invoke("get_runtime_status")).toMatchObject({
    calibrating: true,
    controller_enabled: false,
  });
  await stage.desktop.click(film.x + 300, film.y + 400);
  await expect
    .poll(() => finished)
    .toEqual([
      { ok: true, message: expect.any(String), captured_point: { point: { x: 300, y: 400 }, client_size } },
    ]);

  expect(await view.invoke("show_settings_window")).toBeNull();
  expect(await view.invoke("settings_heartbeat")).toBeNull();
});

test("the data folder opens in the system's explorer, not in one planted beside the program", async () => {
  const home = stage.desktop.folder();
  copyFileSync(built("trevale.exe"), join(home, "trevale.exe"));
  copyFileSync(built("practice_window.exe"), join(home, "explorer.exe"));
  const { program, view } = await openSettings(stage, { executable: join(home, "trevale.exe") });

  expect(await view.invoke("open_data_folder")).toBeNull();
  await expect
    .poll(() => commandLines().filter((line) => line.at(-1)?.includes(basename(program.dataDir))))
    .toEqual([[expect.stringMatching(/^C:\\windows\\explorer\.exe$/i), windowsPath(program.dataDir)]]);
});
