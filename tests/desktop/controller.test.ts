import { expect, test } from "vitest";

import { Overlays } from "./support/overlays.ts";
import { Pad } from "./support/pad.ts";
import { targetsGame } from "./support/program.ts";
import { Stage } from "./support/stage.ts";
import { until } from "./support/wait.ts";

const stage = new Stage();

const size = "{ width = 1024, height = 768 }";
const config = `${targetsGame}
[calibration]
player_pos = { x = 500, y = 400 }
tile_size_px = 60
client_size = ${size}

[lure]
use_left_click = true
interval_ms = 5000
pause_after_action_ms = 0

[capture]
mouse_balls = ["N"]

[utility_keys]
pokestop_key = "Q"

[guild_daily]
renew_pos = { x = 333, y = 701 }
confirm_pos = { x = 1023, y = 767 }
client_size = ${size}

[bindings.global_actions]
LeftStickUp = { kind = "move", direction = "up" }
LeftStickDown = { kind = "move", direction = "down" }
LeftStickLeft = { kind = "move", direction = "left" }
LeftStickRight = { kind = "move", direction = "right" }
A = { kind = "capture" }
X = { kind = "change_target" }
Y = { kind = "guild_daily" }
LB = { kind = "lure_toggle" }
RT = { kind = "composite", id = 1 }

[[composite_actions]]
id = 1
name = "Teste"
steps = [
  { kind = "key", key = "K" },
  { kind = "mouse", action = "right_click", point = { x = 640, y = 480 }, client_size = ${size} },
  { kind = "call_pokemon", slot = 2 },
]
`;

async function startPlaying() {
  const pad = new Pad(stage.desktop);
  const program = await stage.start({ config });
  // Second, because under Wine the tray icon opens a window that takes the focus.
  const game = await stage.openWindow();

  // An injected step shows that the program knows the game to be in front.
  pad.set({ ly: 32767 });
  await until("an injected step", () => game.inputs.some((input) => input.down && !input.posted));
  await pad.hold({});
  await until("the step to end", () => game.held().length === 0);
  game.clear();
  return { pad, game, program };
}

test("the stick holds the movement keys, and every way of stopping releases them", async () => {
  const { pad, game, program } = await startPlaying();
  const holds = (...keys: string[]) => expect.poll(() => game.held()).toEqual(keys);
  const diagonal = { lx: -32768, ly: -32768 };

  pad.set({ ly: 32767 });
  await holds("W");
  pad.set({ lx: 24000, ly: 24000 });
  await holds("D", "W");
  pad.set(diagonal);
  await holds("A", "S");
  pad.set({ lx: 9000 });
  await holds();
  expect(game.saw()).toBe("W, D, S, A");

  pad.set(diagonal);
  await holds("A", "S");
  pad.set(null);
  await holds();
  pad.set(diagonal);
  await holds("A", "S");

  const overlays = new Overlays(stage.desktop);
  await overlays.clickButton("controller");
  await holds();
  await overlays.clickButton("controller");
  await holds("A", "S");

  // A key that still counted as held would not be pressed again for the new window.
  await game.close();
  const reopened = await stage.openWindow();
  await expect.poll(() => reopened.held()).toEqual(["A", "S"]);
  expect(await program.quit()).toBe(0);
  await expect.poll(() => reopened.held()).toEqual([]);
});

test("buttons play a composite, the aim, the guild daily and the lure", async () => {
  const { pad, game, program } = await startPlaying();
  const sees = async (expected: string) => {
    await expect.poll(() => game.saw()).toBe(expected);
    game.clear();
  };

  await pad.hold({ rt: 255 });
  await sees("K, right 640,480, 2");

  await pad.hold({ buttons: ["A"] });
  await pad.hold({ buttons: ["A"], rx: 32767, ry: 32767 });
  await expect.poll(() => game.cursor).toEqual({ x: 560, y: 340 });
  expect(game.saw()).toBe("");
  await pad.hold({});
  await sees("N");

  await pad.hold({ buttons: ["X"] });
  await pad.hold({ buttons: ["X"], lx: -32768 });
  await pad.hold({});
  await sees("right 440,400");

  await pad.push("Y");
  await sees("left 333,701, left 1023,767");

  await pad.push("LB");
  await program.logged("modo LURE ativado");
  await pad.hold({ ly: -32768 });
  await sees("S, left 500,520");
  await pad.hold({ lx: 32767 });
  await sees("D, left 620,400");
  await pad.push("LB");
  await sees("Q");
});

test("the cursor stays where the program put it while windows come and go over the game", async () => {
  const { pad, game } = await startPlaying();
  await pad.hold({ buttons: ["A"] });
  await pad.hold({ buttons: ["A"], rx: 32767, ry: 32767 });
  await expect.poll(() => game.cursor).toEqual({ x: 560, y: 340 });

  // Nothing moves the mouse meanwhile: a cursor that jumped could take a click of the program's elsewhere.
  const other = await stage.openWindow("Notas", { x: 0, y: 0, width: 1800, height: 1000 });
  await other.close();
  await game.focus();
  await game.command("sync");
  expect(game.cursor).toEqual({ x: 560, y: 340 });
});

test("nothing is clicked while the game is behind or has another size", async () => {
  const { pad, game, program } = await startPlaying();
  const refusesBoth = async (why: string) => {
    await pad.push("Y");
    await program.logged(new RegExp(`ACTION_REFUSED.*guild_daily_${why}`));
    await pad.hold({ rt: 255 });
    await program.logged(new RegExp(`ACTION_REFUSED.*composite_${why}`));
  };

  const other = await stage.openWindow("Notas");
  await refusesBoth("needs_focus");
  await game.focus();
  await game.move({ width: 1000 });
  await refusesBoth("window_resized");
  await pad.push("LB");
  await program.logged(/ACTION_REFUSED.*lure_window_resized/);

  await Promise.all([game.command("sync"), other.command("sync")]);
  expect(game.saw() + other.saw()).toBe("");
});
