// Random use of the real program for SOAK_MINUTES: shortcuts, the controller, focus changes, saves, the
// settings window and a game that comes and goes. Once a minute the player rests and the books are checked.
// SOAK_MOVES, a comma-separated list of the moves' names below, plays only those, to find which one costs.
import { readFileSync } from "node:fs";
import { join } from "node:path";

import { expect } from "vitest";

import type { ConfigSnapshot } from "../../ui/bridge/results.ts";
import { built, type Env } from "../desktop/support/desktop.ts";
import { Pad, type PadButton } from "../desktop/support/pad.ts";
import type { PracticeWindow } from "../desktop/support/practice_window.ts";
import { startWithWebView } from "../desktop/support/settings.ts";
import type { Stage } from "../desktop/support/stage.ts";
import { clickTrayIcon } from "../desktop/support/tray.ts";
import { privateMegabytes } from "../desktop/support/usage.ts";
import { sleep, until } from "../desktop/support/wait.ts";
import { settingsTitle } from "../desktop/support/webview.ts";

const minutes = Number(process.env.SOAK_MINUTES ?? 20);
const warmUpMinutes = Math.floor(minutes / 4);
const shortcuts = ["F1", "F1", "F1", "F1", "F1", "F1", "F2", "F3", "F4", "F5"];
const padButtons: PadButton[] = ["A", "B", "X", "Y", "LB", "RB"];
const gameArea = { x: 100, y: 150 };

export const timeout = (minutes + 5) * 90_000;

const pick = <T>(choices: T[]): T => choices[Math.floor(Math.random() * choices.length)]!;
const axis = () => pick([0, 0, 12000, 32767, -32768]);

type Books = { handles: number; threads: number; megabytes: number };

async function startSession(stage: Stage, env: Env) {
  const config = readFileSync(join(import.meta.dirname, "soak.toml"), "utf8");
  const pad = new Pad(stage.desktop);
  const { program, runtime } = await startWithWebView(stage, {
    config,
    env: { TREVALE_LOG: "info", ...env },
  });
  const other = await stage.openWindow("Outro programa", { x: 1300, width: 400, height: 300 });
  const game = await stage.openWindow(undefined, gameArea);
  await game.focusAfterStart();
  return { stage, pad, program, runtime, other, game, pressesSeen: 0 };
}

type Session = Awaited<ReturnType<typeof startSession>>;

function movePad({ pad }: Session): void {
  const state = {
    buttons: pick([[], [pick(padButtons)]]),
    rt: pick([0, 0, 0, 255]),
    lx: axis(),
    ly: axis(),
    rx: axis(),
  };
  pad.set(Math.random() < 0.05 ? null : state);
}

async function visitSettings({ stage, runtime, game }: Session): Promise<void> {
  const nth = runtime.views.length + 1;
  // The lure may take the cursor away from under the click.
  await until("the settings to open", async () => {
    await clickTrayIcon(stage.desktop);
    await sleep(500);
    return runtime.views.length >= nth;
  });
  const view = await runtime.drawnView(nth);
  for (let save = 0; save < 3; save++) {
    const { config: baseConfig } = await view.invoke<ConfigSnapshot>("get_config_revision");
    const config = structuredClone(baseConfig);
    config.fine_tuning.step_gap_ms = pick([40, 50, 60]);
    config.general.hud_expanded = pick([true, false]);
    await view.invoke("save_config", { config, baseConfig });
  }
  await stage.desktop.closeWindow(settingsTitle);
  await until("the settings to close", () => view.closed);
  await game.focus();
}

async function reopenGame(session: Session): Promise<void> {
  await session.game.close();
  session.pressesSeen += pressesIn(session.game).length;
  await sleep(pick([0, 300]));
  session.game = await session.stage.openWindow(undefined, gameArea);
}

const moves: [weight: number, name: string, play: (session: Session) => unknown][] = [
  [90, "shortcut", ({ stage }) => stage.desktop.press(pick(shortcuts))],
  [80, "controller", movePad],
  [18, "focus on the game", ({ game }) => game.focus()],
  [6, "focus elsewhere", ({ other }) => other.focus()],
  [2, "settings and three saves", visitSettings],
  [2, "game reopened", reopenGame],
];
const chosen = process.env.SOAK_MOVES?.split(",").map((name) => name.trim());
const unknown = chosen?.filter((name) => !moves.some(([, known]) => known === name)) ?? [];
if (unknown.length > 0) throw new Error(`SOAK_MOVES names no move ${JSON.stringify(unknown)}`);
const deck = moves
  .filter(([, name]) => !chosen || chosen.includes(name))
  .flatMap(([weight, name, play]) => Array.from({ length: weight }, () => ({ name, play })));

function pressesIn(window: PracticeWindow) {
  return window.inputs.filter((input) => input.down);
}

async function restAndCheck({ stage, pad, program, game }: Session): Promise<Books> {
  pad.set({});
  await game.focus();
  await sleep(3000);
  const probe = async () => JSON.parse(await stage.desktop.run("wine", built("probe.exe")));
  await expect.poll(async () => (await probe()).keysDown).toEqual([]);
  // An injected key may come up in whichever window is in front by then; a posted one never does.
  const lastPosted = () =>
    new Map(game.inputs.filter((input) => input.posted).map((input) => [input.name, input.down]));
  await expect.poll(() => [...lastPosted()].filter(([, down]) => down)).toEqual([]);
  expect(program.running).toBe(true);
  const { handles, threads } = await probe();
  return { handles, threads, megabytes: Math.round(privateMegabytes(program) * 10) / 10 };
}

/** Fails on anything stuck, misdirected or piling up; gives the megabytes gained after the warm-up. */
export async function playAtRandom(stage: Stage, env: Env = {}): Promise<number> {
  const session = await startSession(stage, env);
  const played: Record<string, number> = {};
  const books: Books[] = [];
  while (books.length < minutes) {
    for (const restAt = Date.now() + 57_000; Date.now() < restAt; await sleep(Math.random() * 200)) {
      const { name, play } = pick(deck);
      played[name] = (played[name] ?? 0) + 1;
      await play(session);
    }
    books.push(await restAndCheck(session));
    console.log(`minute ${books.length}: ${JSON.stringify(books.at(-1))}`);
  }
  const presses = session.pressesSeen + pressesIn(session.game).length;
  console.log(played, `${presses} presses reached the game`);

  expect(await session.program.quit()).toBe(0);
  expect(session.program.logFiles("panic-")).toBe("");
  // Set for the whole mix of moves.
  if (!chosen) expect(presses).toBeGreaterThan(60 * minutes);
  // The shortcuts themselves rightly pass to the window in front.
  expect.soft(pressesIn(session.other).filter(({ name }) => !shortcuts.includes(name))).toEqual([]);
  const [warm, last] = [books[warmUpMinutes]!, books.at(-1)!];
  expect.soft(last.handles - warm.handles).toBeLessThan(8);
  expect.soft(last.threads - warm.threads).toBeLessThan(3);
  return last.megabytes - warm.megabytes;
}
