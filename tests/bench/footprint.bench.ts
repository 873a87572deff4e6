// What the program costs while the player is not using it, beside a bare Direct2D window.
import { statSync } from "node:fs";

import { built, Desktop } from "../desktop/support/desktop.ts";
import { PracticeWindow } from "../desktop/support/practice_window.ts";
import { comboConfig, Program, type ProgramOptions } from "../desktop/support/program.ts";
import { privateMegabytes, processorMs } from "../desktop/support/usage.ts";
import { sleep } from "../desktop/support/wait.ts";
import { percentile, report } from "./figures.ts";

const turns = 5;
const idleMs = 5000;

type Cost = { startMs: number; megabytes: number; idlePercent: number };

const desktop = await Desktop.start();
const game = await PracticeWindow.open(desktop);

async function measure(options: ProgramOptions, startedRecord: string): Promise<Cost> {
  const launchedAt = performance.now();
  const program = new Program(desktop, options);
  const startMs = await new Promise<number>((resolve) =>
    program.child.stdout.on(
      "data",
      () => program.output.includes(startedRecord) && resolve(performance.now() - launchedAt),
    ),
  );
  await sleep(2000);
  await game.focus();
  await sleep(2000); // for the display's first paint
  const before = processorMs(program);
  await sleep(idleMs);
  const idlePercent = (100 * (processorMs(program) - before)) / idleMs;
  const megabytes = privateMegabytes(program);
  await program.kill();
  return { startMs, megabytes, idlePercent };
}

const bare: Cost[] = [];
const ours: Cost[] = [];
for (let turn = 0; turn < turns; turn++) {
  bare.push(await measure({ executable: built("bare_direct2d.exe") }, "window"));
  ours.push(
    await measure({ config: comboConfig(), env: { TREVALE_LOG: "info" } }, "motor Trevale Macro iniciado"),
  );
}
await game.close();
await desktop.stop();

function compare(name: string, field: keyof Cost, digits: number, unit: string, goal = ""): void {
  const median = (costs: Cost[]) =>
    `${percentile(
      costs.map((cost) => cost[field]),
      50,
    ).toFixed(digits)} ${unit}`;
  report(name, median(ours), median(bare), goal);
}

compare("idle with the game present, of a core", "idlePercent", 2, "%", "under 1 %");
compare("private memory, settings closed", "megabytes", 1, "MB");
compare("start to engine running (floor: to its window)", "startMs", 0, "ms");
report("trevale.exe", `${(statSync(built("trevale.exe")).size / 1e6).toFixed(1)} MB`, "", "under 8 MB");
