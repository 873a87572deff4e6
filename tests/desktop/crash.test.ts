import { writeFileSync } from "node:fs";
import { join } from "node:path";

import { expect, test } from "vitest";

import { built, projectRoot } from "./support/desktop.ts";
import { Stage } from "./support/stage.ts";

const stage = new Stage();

test.each([
  ["invariant", /crasher\.cpp:\d+:\d+\nde propósito\n/],
  ["exception", /exceção não tratada: de propósito\n/],
  ["abort", /\nabort\n/],
  ["fault", /crasher\.exe\+0x\w+\nexceção estruturada 0xC0000005\n/],
])("a worker's %s leaves a report that resolves and the PANIC record", async (how, description) => {
  const crasher = stage.launch({ executable: built("crasher.exe"), args: [how] });
  expect(await crasher.exited).not.toBe(0);

  const report = crasher.logFiles("panic-");
  expect(report).toMatch(/^Trevale Macro: panic na thread 'trevale-worker'\n/);
  expect(report).toMatch(description);
  expect(crasher.logFiles()).toMatch(/ERROR trevale_app_lib::crash: .* event=PANIC thread=trevale-worker\n/);

  const path = join(crasher.dataDir, "report.txt");
  writeFileSync(path, report);
  const resolved = await stage.desktop.run(
    join(projectRoot, "scripts/symbolize"),
    path,
    built("crasher.exe"),
  );
  expect(resolved).toMatch(/Backtrace:[^]*crasher\.cpp:\d+/);
});
