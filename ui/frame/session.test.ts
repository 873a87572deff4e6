import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { configWith, snapshotOf, stubLocalStorage } from "../../tests/ui/fixtures";
import type { CompositeStep } from "../bridge/config";
import type { Notice } from "../bridge/results";
import { pageApi } from "../bridge/page_api";
import { type Edit, patch } from "../draft/edits";
import { type CaptureTarget, setHotkey } from "../draft/hotkeys";
import { PageSession } from "./session";

const host = vi.hoisted(() => ({
  answers: {} as Record<string, () => unknown>,
  calls: [] as { command: string; args: unknown }[],
  listeners: new Map<string, (payload: unknown) => void>(),
}));

vi.mock("../bridge/host", () => ({
  async invoke(command: string, args: unknown) {
    host.calls.push({ command, args });
    return host.answers[command]?.() ?? null;
  },
  async listen(event: string, handler: (payload: unknown) => void) {
    host.listeners.set(event, handler);
    return () => host.listeners.delete(event);
  },
}));

const sent = (command: string) =>
  host.calls.filter((call) => call.command === command).map((call) => call.args);
const refuse = (text: string) => () => Promise.reject(text);
const after = (ms: number, answer: unknown) => () =>
  new Promise((resolve) => setTimeout(resolve, ms, answer));
const statusWith =
  (...notices: Partial<Notice>[]) =>
  () => ({ notices });

async function emit(event: string, payload: unknown = null) {
  host.listeners.get(event)?.(payload);
  await vi.advanceTimersByTimeAsync(0);
}

async function openPage(...saved: Edit[]) {
  host.answers.get_config_revision = () => snapshotOf(1, ...saved);
  const session = new PageSession(pageApi);
  const stop = session.start();
  await vi.advanceTimersByTimeAsync(0);
  return Object.assign(session, { stop });
}

const controllerOff = patch("general", { use_controller: false });
const timerOff = patch("rotations", { timer_enabled: false });

beforeEach(() => {
  vi.useFakeTimers();
  // As in a hidden web view: no frame is ever drawn.
  vi.stubGlobal("requestAnimationFrame", () => 0);
  stubLocalStorage();
  host.calls = [];
  host.answers = {
    get_runtime_status: statusWith(),
    list_open_windows_cmd: () => [],
    game_key_uses: () => [],
  };
});
afterEach(() => vi.clearAllTimers());

describe("start-up and polls", () => {
  test("the page comes up and reveals its window without application information or animation frames", async () => {
    host.answers.get_app_info = refuse("não");
    const session = await openPage();
    await vi.advanceTimersByTimeAsync(200);
    expect(session.draft.config).toEqual(configWith());
    expect(sent("show_settings_window")).toHaveLength(1);
  });

  test("after a failed start the error is shown, the heartbeat goes on and a snapshot brings the page up", async () => {
    host.answers.get_runtime_status = refuse("sem motor");
    const session = await openPage();
    await vi.advanceTimersByTimeAsync(1000);
    expect(session.statusLine.value).toEqual({
      kind: "error",
      text: "Erro ao carregar configurações: sem motor",
    });
    expect([
      session.draft.config,
      sent("show_settings_window").length,
      sent("settings_heartbeat").length,
    ]).toEqual([null, 1, 2]);

    await emit("config-updated", snapshotOf(2));
    expect(session.draft.config).toEqual(configWith());
  });

  test("the status poll skips the ticks that fall inside a slow request, and ends with the page", async () => {
    const session = await openPage();
    host.calls = [];
    host.answers.get_runtime_status = after(1200, { notices: [] });
    await vi.advanceTimersByTimeAsync(1999);
    expect([sent("get_runtime_status").length, sent("get_rotation_telemetry").length]).toEqual([1, 1]);
    await vi.advanceTimersByTimeAsync(1);
    expect(sent("get_runtime_status")).toHaveLength(2);

    session.stop();
    host.calls = [];
    await vi.advanceTimersByTimeAsync(5000);
    expect([host.calls, host.listeners.size]).toEqual([[], 0]);
  });
});

describe("saving", () => {
  test("one save runs at a time, and what is edited meanwhile stays unsaved on top of it", async () => {
    const session = await openPage();
    await session.onSave();
    host.answers.save_config = after(100, snapshotOf(2, controllerOff));
    session.draft.update(controllerOff);
    void session.onSave();
    session.draft.update(patch("general", { use_controller: true }));
    session.draft.update(timerOff);
    void session.onSave();
    await vi.advanceTimersByTimeAsync(100);

    expect(sent("save_config")).toEqual([{ config: configWith(controllerOff), baseConfig: configWith() }]);
    expect(session.draft.read()).toEqual({
      saved: snapshotOf(2, controllerOff),
      draft: configWith(timerOff),
    });
    expect([session.saving.value, session.statusLine.value?.kind]).toEqual([false, "ok"]);
  });

  test("a save and a mode change report the notice that concerns them", async () => {
    const session = await openPage();
    host.answers.save_config = () => snapshotOf(2, timerOff);
    host.answers.set_active_mode = () => snapshotOf(3, timerOff);
    host.answers.get_runtime_status = statusWith(
      { short: "Sem admin" },
      { code: "mode_incomplete", short: "Incompleto", detail: "Falta um perfil.", show_in_hud: true },
    );
    session.draft.update(timerOff);

    await session.onSave();
    expect(session.statusLine.value).toEqual({
      kind: "info",
      text: "Configuração salva · aviso: Incompleto.",
    });
    await session.onActivateMode("rotation_15");
    expect(session.statusLine.value).toEqual({
      kind: "error",
      text: "Rotação 1,5 ativada, mas não está configurada: Falta um perfil.",
    });
  });

  test("a cancelled file dialog changes and says nothing", async () => {
    const session = await openPage();
    await session.onImportConfigFile();
    await session.onExportConfigFile();
    expect([session.draft.config, session.statusLine.value]).toEqual([configWith(), null]);
  });
});

const MOUSE_STEP: CompositeStep = {
  kind: "mouse",
  action: "move",
  point: { x: 0, y: 0 },
  client_size: { width: 0, height: 0 },
};
const composites =
  (...steps: CompositeStep[]): Edit =>
  (draft) => ({
    ...draft,
    composite_actions: [
      { id: 3, name: "Outra", hotkey: "", steps: [MOUSE_STEP] },
      { id: 7, name: "Rota", hotkey: "", steps },
    ],
  });

describe("capturing a shortcut", () => {
  const resync: CaptureTarget = { kind: "slot", slot: "resync" };
  const route: CaptureTarget = { kind: "composite", id: 7 };

  test("the first report of a press goes to the latest target, and the second is dropped", async () => {
    const { capture, draft } = await openPage(composites());
    await capture.onToggleCapture(resync);
    // A click on another row: the press ends the running capture, the release starts the next.
    void capture.onToggleCapture(resync);
    await capture.onToggleCapture(route);
    await emit("hotkey-captured", "XButton1");
    await capture.onCaptureHotkey("F9");

    expect(draft.config?.composite_actions.map((action) => action.hotkey)).toEqual(["", "XButton1"]);
    expect(draft.config?.bindings.hotkeys).toEqual({});
    expect([capture.target.value, sent("cancel_hotkey_capture").length]).toEqual([null, 2]);
  });

  test("a key that the game uses is refused, and clearing removes the error and the slot's entry", async () => {
    const { capture, draft, statusLine } = await openPage(setHotkey(resync, "F8"));
    host.answers.game_key_uses = () => ["Revive", "Ball"];
    await capture.onToggleCapture(resync);
    await emit("hotkey-captured", "F5");

    const message = "F5 não pode ser atalho: o jogo já usa em Revive, Ball.";
    expect([capture.error.value, statusLine.value?.text]).toEqual([{ target: resync, message }, message]);
    expect(draft.config?.bindings.hotkeys).toEqual({ resync: "F8" });

    capture.onClearHotkey(resync);
    expect([capture.error.value, draft.config?.bindings.hotkeys]).toStrictEqual([null, {}]);
  });

  test("discarding, the host and a refused start all end the capture", async () => {
    const { capture, onDiscard } = await openPage();
    await capture.onToggleCapture(resync);
    onDiscard();
    expect([capture.target.value, sent("cancel_hotkey_capture").length]).toEqual([null, 1]);

    await capture.onToggleCapture(resync);
    await emit("hotkey-capture-cancelled");
    expect(capture.target.value).toBeNull();

    host.answers.start_hotkey_capture = refuse("não");
    await capture.onToggleCapture(resync);
    expect(capture.target.value).toBeNull();
  });
});

describe("calibrating", () => {
  const client_size = { width: 800, height: 600 };
  const point = { x: 40, y: 50 };
  const origin = { x: 0, y: 0 };
  const noSize = { width: 0, height: 0 };
  const screen = patch("calibration", { client_size });
  const daily = patch("guild_daily", { renew_pos: point, confirm_pos: point, client_size });
  const noDaily = patch("guild_daily", { renew_pos: origin, confirm_pos: origin, client_size: noSize });

  test.each([
    [
      "screen_and_tile",
      screen,
      patch("calibration", { client_size: noSize }),
      patch("calibration", { tile_size_px: 64 }),
    ],
    ["guild_daily_renew", daily, noDaily, patch("guild_daily", { confirm_pos: origin })],
    ["guild_daily_confirm", daily, noDaily, patch("guild_daily", { confirm_pos: { x: 7, y: 8 } })],
  ] as const)(
    "a stored %s replaces the one cleared in the draft, a cancelled one does not",
    async (kind, before, clear, stored) => {
      const otherEdit = patch("guild_daily", { confirm_delay_ms: 900 });
      const { calibration, draft } = await openPage(before);
      draft.update(clear);
      draft.update(otherEdit);

      await calibration.onStartCalibration(kind);
      await emit("calibration-finished", { ok: false, message: "cancelada" });
      expect(draft.config).toEqual(configWith(before, clear, otherEdit));

      await calibration.onStartCalibration(kind);
      await emit("config-updated", snapshotOf(2, before, stored));
      await emit("calibration-finished", { ok: true, message: "feito" });
      expect(draft.config).toEqual(configWith(before, stored, otherEdit));
    },
  );

  test("a cleared calibration also gives way on a page built anew, before or after the new one is stored", async () => {
    const stored = patch("calibration", { tile_size_px: 64 });
    const startAndClose = async () => {
      const first = await openPage(screen);
      first.draft.update(patch("calibration", { client_size: noSize }));
      await first.calibration.onStartCalibration("screen_and_tile");
      first.stop();
    };

    await startAndClose();
    const during = await openPage(screen);
    expect(during.draft.config?.calibration.client_size).toEqual(noSize);
    await emit("config-updated", snapshotOf(2, screen, stored));
    await emit("calibration-finished", { ok: true, message: "feito" });
    expect(during.draft.config).toEqual(configWith(screen, stored));

    await startAndClose();
    expect((await openPage(screen, stored)).draft.config).toEqual(configWith(screen, stored));
  });

  test("a picked point reaches its own mouse step, once, and no step of another kind", async () => {
    const wait: CompositeStep = { kind: "wait", ms: 300 };
    const { calibration, draft } = await openPage(composites(MOUSE_STEP, wait));
    const finish = (x: number) =>
      emit("calibration-finished", {
        ok: true,
        message: "",
        captured_point: { point: { x, y: 50 }, client_size },
      });

    await calibration.onPickMousePoint(7, 0);
    await finish(40);
    await finish(41);
    await calibration.onPickMousePoint(7, 1);
    await finish(42);
    expect(draft.config).toEqual(configWith(composites({ ...MOUSE_STEP, point, client_size }, wait)));
  });
});
