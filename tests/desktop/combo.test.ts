import { expect, test } from "vitest";

import type { Config } from "../../ui/bridge/config.ts";
import { built } from "./support/desktop.ts";
import { hudTitle, Overlays } from "./support/overlays.ts";
import { comboConfig, targetsGame } from "./support/program.ts";
import { keyMenuCommand } from "./support/practice_window.ts";
import { openSettings } from "./support/settings.ts";
import { trigger } from "./support/shortcut.ts";
import { Stage } from "./support/stage.ts";
import { sleep, until } from "./support/wait.ts";

const stage = new Stage();

// Keys reach a window in order, so once this one has arrived nothing earlier is still on its way.
const marker = "z";

const openOther = () => stage.openWindow("Notas", { x: 1300, width: 400, height: 300 });

test("the shortcut plays the combo into the game, also a reopened one, and nowhere else", async () => {
  let game = await stage.openWindow();
  const other = await openOther();
  const program = await stage.start({ config: comboConfig({ reviveAfterMs: 200 }) });

  await other.focusAfterStart();
  await stage.desktop.press("F1", marker);
  await expect.poll(() => other.saw()).toBe("F1, Z");
  expect(game.saw()).toBe("");

  await game.focus();
  await trigger(stage.desktop, program, game);
  await expect.poll(() => game.saw()).toBe("Q, W, E, R, T");
  await expect.poll(() => game.held()).toEqual([]);

  await game.close();
  game = await stage.openWindow();
  await trigger(stage.desktop, program, game);
  await expect.poll(() => game.saw()).toBe("Q, W, E, R, T");
  expect(other.saw()).toBe("F1, Z");
  expect(program.records("HOTKEY_TRIGGER")).toHaveLength(2);
  expect(await program.quit()).toBe(0);
});

test("the post-combo is posted to a game that has gone behind", async () => {
  const other = await openOther();
  const game = await stage.openWindow();
  const program = await stage.start({ config: comboConfig({ reviveAfterMs: 6000 }) });
  await game.focusAfterStart();

  await trigger(stage.desktop, program, game);
  await expect.poll(() => game.saw()).toBe("Q, W, E");
  await other.focus();
  await expect.poll(() => game.saw()).toBe("Q, W, E, posted R, posted T");
  await expect.poll(() => game.held()).toEqual([]);
  expect(other.saw()).toBe("");
});

test("a shortcut with Alt leaves the game's window menu shut", async () => {
  const game = await stage.openWindow(undefined, undefined, { defaultKeys: true });
  const program = await stage.start({
    config: comboConfig().replace('primary_action = "F1"', 'primary_action = "Alt+F1"'),
  });
  await game.focusAfterStart();

  await trigger(stage.desktop, program, game, "alt+F1");
  await expect.poll(() => game.saw()).toMatch(/Q, W, E$/);
  expect(game.syscommands).toEqual([]);
  // Between Alt and the combo, the key that means nothing: it has no scan code.
  expect(game.saw()).toBe("Alt, scan 0, Q, W, E");
  await expect.poll(() => game.held()).toEqual([]);

  // The window does open its menu for Alt alone.
  await stage.desktop.press("alt");
  await expect.poll(() => game.syscommands).toEqual([keyMenuCommand]);
});

test("a saved shortcut and key apply at once", async () => {
  const game = await stage.openWindow();
  const { program, view } = await openSettings(stage, { config: comboConfig() });
  const { config } = await view.invoke<{ config: Config }>("get_config_revision");
  config.bindings.hotkeys.primary_action = "F2";
  config.utility_keys.medicine_key = "Ctrl+M";
  await view.invoke("save_config", { config });

  await game.focus();
  await trigger(stage.desktop, program, game, "F2");
  await expect.poll(() => game.saw()).toBe("Q, Ctrl, M, E");
  await stage.desktop.press("F1");
  await expect.poll(() => game.saw()).toBe("Q, Ctrl, M, E, F1");
});

// F1 plays Q, W and E a second apart, and R, T half a second after E; F5 asks for a resync.
const slowCombo = `${comboConfig({ reviveAfterMs: 500 }).replace(
  'primary_action = "F1"',
  'primary_action = "F1"\nresync = "F5"',
)}
[fine_tuning]
step_gap_ms = 1000
`;

test("the resync shortcut stops the combo and its post-combo", async () => {
  const game = await stage.openWindow();
  const program = await stage.start({ config: slowCombo });
  await game.focusAfterStart();

  await trigger(stage.desktop, program, game);
  await expect.poll(() => game.saw()).toBe("Q");
  await stage.desktop.press("F5");
  // Past the time at which W, E and R would have gone out.
  await sleep(2800);
  expect(game.saw()).toBe("Q");
  expect(program.records("HOTKEY_TRIGGER")).toHaveLength(2);
  expect(program.records("combo_interrupted")).toHaveLength(1);
  await expect.poll(() => game.held()).toEqual([]);
  expect(await program.quit()).toBe(0);
});

// F1 plays Q, W, E, and R, T five seconds after E; F5 asks for a resync.
const longCountdown = comboConfig({ reviveAfterMs: 5000 }).replace(
  'primary_action = "F1"',
  'primary_action = "F1"\nresync = "F5"',
);

/** The time of a log record, in milliseconds since the epoch, as Date.now() counts them. */
const loggedAt = (record: string) => Date.parse(record.slice(0, record.indexOf(" ")));

test("a resync during the post-combo's countdown ends the countdown at once", async () => {
  const overlays = new Overlays(stage.desktop);
  const game = await stage.openWindow();
  // A feed that is not HTTPS is refused before any request.
  const env = { TREVALE_UPDATE_FEED_URL: "http://localhost/feed.json" };
  const { program, view } = await openSettings(stage, { config: longCountdown, env });
  // An update is refused while the program is busy, and a pending post-combo keeps it busy.
  const busy = async () => {
    const refusal = await view.invoke("install_update_now").then(
      () => "",
      (error: Error) => error.message,
    );
    return refusal.startsWith("Sessão ativa");
  };
  // When the probe first gives `wanted`.
  const seen = (what: string, probe: () => Promise<unknown>, wanted: unknown) =>
    until(what, async () => (await probe()) === wanted && Date.now());

  await game.focus();
  await overlays.hudPainted();
  // The status dot of the display: blue while the post-combo counts down, green when ready.
  const hud = await stage.desktop.window(hudTitle);
  const dot = () => overlays.windowPixel(hud, 15, 48);
  await trigger(stage.desktop, program, game);
  await expect.poll(() => game.saw()).toBe("Q, W, E");
  await expect.poll(dot).toBe("38BDF8");
  expect(await busy()).toBe(true);
  await sleep(1000);

  const pressed = Date.now();
  const [idleAt, readyAt] = await Promise.all([
    seen("the program to be idle", busy, false),
    seen("the dot to turn green", dot, "22C55E"),
    stage.desktop.press("F5"),
  ]);
  const resyncAt = loggedAt(await program.logged("slot=resync"));
  const interrupted = await program.logged("reason=combo_interrupted");
  expect(interrupted).toContain("event=ACTION_REFUSED");
  expect(loggedAt(interrupted) - resyncAt).toBeLessThan(100);
  expect(idleAt - resyncAt).toBeLessThan(100);
  // Wine's painting and the reading of a pixel take their time on a busy machine; before, the countdown
  // went on for four more seconds.
  expect(readyAt - resyncAt).toBeLessThan(1000);

  // Past the old due time: nothing more was sent or reported.
  await sleep(pressed + 4500 - Date.now());
  expect(game.saw()).toBe("Q, W, E");
  expect(program.records("combo_interrupted")).toHaveLength(1);
  expect(await program.quit()).toBe(0);
});

// One key sixteen times, each held until the next: for eight seconds it is down at any moment.
const holdsQ = `${targetsGame}
[bindings.hotkeys]
primary_action = "F1"
[fine_tuning]
key_hold_ms = 500
${'[[normal_combo.immediate_steps]]\nname = "Segura"\nkey = "Q"\n'.repeat(16)}`;

test.each(["quit", "crash"])("no key stays down after a %s in mid-tap", async (ending) => {
  const game = await stage.openWindow();
  const program = await stage.start({ config: holdsQ });
  await game.focusAfterStart();

  await trigger(stage.desktop, program, game);
  await until("the key to go down", () => game.held().includes("Q"));
  if (ending === "quit") {
    expect(await program.quit()).toBe(0);
  } else {
    await stage.desktop.run("wine", built("crash_program.exe"));
    expect(await program.exited).not.toBe(0);
    expect(program.logFiles("panic-")).toContain("0xC0000005");
  }

  await expect.poll(() => game.held()).toEqual([]);
  expect(game.saw()).toMatch(/^Q(, Q){0,14}$/);
});
