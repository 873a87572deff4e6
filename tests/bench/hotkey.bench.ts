// How soon the game gets the first key of a combo, and how exactly the later ones are timed. The program runs
// as a player's does, with its log and its heads-up display on.
import { built, Desktop } from "../desktop/support/desktop.ts";
import { type Input, PracticeWindow } from "../desktop/support/practice_window.ts";
import { comboConfig, Program } from "../desktop/support/program.ts";
import { sleep, until } from "../desktop/support/wait.ts";
import { DirectKeyboard } from "./direct_keyboard.ts";
import { median, report, reportRatio } from "./figures.ts";

const f1Keycode = 67;
const stepGapMs = 50;
const holdMs = 25;
// The two programs take turns, so that a change in the machine's load falls on both.
const turns = 3;
const pressesPerTurn = 20;

type Sample = { latency: number; inputs: Input[] };

function timeOf({ inputs }: Sample, name: string, down: boolean): number {
  return inputs.find((input) => input.name === name && input.down === down)!.time;
}

const desktop = await Desktop.start();
const game = await PracticeWindow.open(desktop);
const keyboard = await DirectKeyboard.open(desktop.env.DISPLAY!);

async function press(keyCount: number): Promise<Sample> {
  game.clear();
  const pressedAt = performance.now();
  keyboard.down(f1Keycode);
  await until("the keys", () => game.inputs.length >= 2 * keyCount);
  keyboard.up(f1Keycode);
  await sleep(100);
  return { latency: game.inputs[0]!.reportedAt - pressedAt, inputs: game.inputs };
}

async function takeTurn(program: Program, keyCount: number): Promise<Sample[]> {
  await sleep(2500); // for the display's first paint
  await game.focus();
  await press(keyCount);
  const samples = [];
  while (samples.length < pressesPerTurn) samples.push(await press(keyCount));
  await program.kill();
  return samples;
}

const minimal: Sample[] = [];
const ours: Sample[] = [];
for (let turn = 0; turn < turns; turn++) {
  const floor = new Program(desktop, { executable: built("minimal_macro.exe") });
  await floor.logged("ready");
  minimal.push(...(await takeTurn(floor, 1)));

  const program = new Program(desktop, { config: comboConfig(), env: { TREVALE_LOG: "info" } });
  await program.started();
  await game.focusAfterStart();
  ours.push(...(await takeTurn(program, 3)));
}
keyboard.close();
await game.close();
await desktop.stop();

const latency = median(ours.map((sample) => sample.latency));
const floorLatency = median(minimal.map((sample) => sample.latency));
reportRatio("hotkey to first key, median", latency, floorLatency, "at most 1.5x");

const gaps = ours.flatMap((sample) => [
  timeOf(sample, "W", true) - timeOf(sample, "Q", true),
  timeOf(sample, "E", true) - timeOf(sample, "W", true),
]);
const holds = ours.flatMap((sample) =>
  ["Q", "W", "E"].map((key) => timeOf(sample, key, false) - timeOf(sample, key, true)),
);
const medianError = (times: number[], wanted: number) =>
  `${median(times.map((time) => Math.abs(time - wanted))).toFixed(2)} ms`;
report(`median error of a ${stepGapMs} ms step gap`, medianError(gaps, stepGapMs), "", "under 1 ms");
report(`median error of a ${holdMs} ms hold`, medianError(holds, holdMs), "", "under 1 ms");
