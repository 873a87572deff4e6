// How evenly the controller is read while the player walks, against a loop that does nothing else.
import { built, Desktop } from "../desktop/support/desktop.ts";
import { Pad } from "../desktop/support/pad.ts";
import { PracticeWindow } from "../desktop/support/practice_window.ts";
import { Program, type ProgramOptions, targetsGame } from "../desktop/support/program.ts";
import { sleep } from "../desktop/support/wait.ts";
import { percentile, report, reportRatio } from "./figures.ts";

// The two programs take turns, so that a change in the machine's load falls on both.
const turns = 4;
const turnMs = 4000;

const desktop = await Desktop.start();
const game = await PracticeWindow.open(desktop);
const pad = new Pad(desktop);

async function takeTurn(options: ProgramOptions): Promise<number[]> {
  const program = new Program(desktop, options);
  await pad.hold({ ly: 32767 });
  await sleep(2500); // for the display's first paint
  await game.focus();
  const start = pad.polls;
  await sleep(turnMs);
  const intervals = pad.intervalsAfter(start);
  await pad.hold({});
  await program.kill();
  return intervals;
}

const bare: number[] = [];
const ours: number[] = [];
for (let turn = 0; turn < turns; turn++) {
  bare.push(...(await takeTurn({ executable: built("bare_timer_loop.exe") })));
  ours.push(...(await takeTurn({ config: targetsGame, env: { TREVALE_LOG: "info" } })));
}
await game.close();
await desktop.stop();

const rate = (intervals: number[]) =>
  `${((1000 * intervals.length) / intervals.reduce((sum, interval) => sum + interval)).toFixed(1)} Hz`;
report("input loop, mean rate", rate(ours), rate(bare), "at least 248 Hz");
reportRatio(
  "input loop, 99th-percentile interval",
  percentile(ours, 99),
  percentile(bare, 99),
  "at most 1.15x",
);
