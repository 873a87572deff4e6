// The timing library's costs, measured natively.
import { execFileSync } from "node:child_process";
import { join } from "node:path";

import { projectRoot } from "../desktop/support/desktop.ts";
import { report } from "./figures.ts";

const rows: Record<string, [name: string, goal: string]> = {
  plan_default_222: ["planning the default 2-2-2 team", "under 1000 µs"],
  plan_default_15: ["planning the default 1,5 team", "under 1000 µs"],
  // 1 % of the sequencer's 25 ms tick, which evaluates it again and again.
  fast_switch_target_with_rhythm: ["phase target, fast switch with rhythm", "under 250 µs"],
};

const output = execFileSync(join(projectRoot, "build/bench/tempo_bench"), ["--benchmark_format=json"]);
const { benchmarks } = JSON.parse(output.toString()) as { benchmarks: { name: string; real_time: number }[] };
for (const { name, real_time: nanoseconds } of benchmarks) {
  const [title, goal] = rows[name]!;
  report(title, `${(nanoseconds / 1000).toFixed(1)} µs`, "", goal);
}
