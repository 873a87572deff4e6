// Telling the start that Wine's loader lost from one that failed, with a stand-in for Wine.
import { spawnSync } from "node:child_process";
import { once } from "node:events";
import { chmodSync, cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterEach, describe, expect, test, vi } from "vitest";

import { projectRoot } from "./support/desktop.ts";
import { run, WineProcess } from "./support/wine.ts";

// The Nth start of a program, with its first argument, does what line N of its file says; the rest succeed,
// printing their process id and, given READS, what they read.
const standIn = String.raw`#!/bin/sh
dir=$(dirname "$0")
key=$(basename "$0")$([ -z "$1" ] || echo ".$(basename -- "$1")")
echo "$key" >>"$dir/starts"
case $(sed -n "$(grep -cx "$key" "$dir/starts")p" "$dir/does/$key" 2>/dev/null) in
lost) echo "0024:err:virtual:virtual_alloc_first_teb wine: failed to map the shared user data: c0000018" >&2; exit 1 ;;
lost-inside) echo "0040:err:virtual:virtual_alloc_first_teb wine: failed to map the shared user data: c0000018" >&2 ;;
lost-inside-fails) echo "0040:err:virtual:virtual_alloc_first_teb wine: failed to map the shared user data: c0000018" >&2; exit 2 ;;
fails) echo "wine: could not load kernel32.dll, status c0000135" >&2; exit 1 ;;
esac
case $key in
wineboot) mkdir -p "$WINEPREFIX/drive_c/windows/system32" ;;
wine.program.exe) echo "ok $$"; [ -z "$READS" ] || cat ;;
esac
`;

let folder: string;
afterEach(() => rmSync(folder, { recursive: true, force: true }));

/** A folder of stand-ins, first on PATH, whose programs do as told. */
function wineThat(
  does: Record<string, string[]>,
  kernel: "fixes the layout" | "refuses" = "fixes the layout",
) {
  folder = mkdtempSync(join(tmpdir(), "wine-start-"));
  const bin = join(folder, "bin");
  mkdirSync(bin);
  const standIns = ["wine", "wineboot", "wineserver", "tool"];
  for (const name of [...standIns, ...(kernel === "refuses" ? ["setarch"] : [])]) {
    const body = name === "setarch" ? "#!/bin/sh\necho 'failed to set personality' >&2\nexit 1\n" : standIn;
    writeFileSync(join(bin, name), body);
    chmodSync(join(bin, name), 0o755);
  }
  mkdirSync(join(bin, "does"));
  for (const [key, outcomes] of Object.entries(does))
    writeFileSync(join(bin, "does", key), outcomes.join("\n"));
  return {
    env: { ...process.env, PATH: `${bin}:${process.env.PATH}` } as Record<string, string>,
    starts: (key: string) =>
      readFileSync(join(bin, "starts"), "utf8")
        .split("\n")
        .filter((k) => k === key).length,
  };
}

const cases = [
  { name: "an ordinary start", outcomes: [], status: 0, starts: 1 },
  { name: "a start that Wine's loader lost", outcomes: ["lost"], status: 0, starts: 2 },
  { name: "a start that failed otherwise", outcomes: ["fails"], status: 1, starts: 1 },
  { name: "a start lost twice", outcomes: ["lost", "lost"], status: 1, starts: 2 },
  // Wine's words alone are no lost start: a process that the program started may have said them.
  {
    name: "a start that says Wine's words and ends otherwise",
    outcomes: ["lost-inside-fails"],
    status: 2,
    starts: 1,
  },
  {
    name: "a command other than Wine that says Wine's words",
    command: "tool",
    outcomes: ["lost"],
    status: 1,
    starts: 1,
  },
];
// A Windows program's process is Wine's.
const wineCases = cases.filter(({ command }) => !command);
const again = /beginning it again/g;

describe("scripts/desktop, where the kernel keeps the layout random", () => {
  function desktop(wine: ReturnType<typeof wineThat>, command = "wine") {
    // A tree of its own, so that the desktop makes its template and scratch folders there.
    mkdirSync(join(folder, "scripts"));
    cpSync(join(projectRoot, "scripts/desktop"), join(folder, "scripts/desktop"));
    const { status, stdout, stderr } = spawnSync(
      join(folder, "scripts/desktop"),
      ["--here", command, "program.exe"],
      { env: { ...wine.env, READS: "1" }, input: "given\n", encoding: "utf8" },
    );
    return { status, stdout, stderr, again: stderr.match(again)?.length ?? 0 };
  }

  test.each(cases)("$name", ({ command = "wine", outcomes, status, starts }) => {
    const wine = wineThat({ [`${command}.program.exe`]: outcomes }, "refuses");
    const result = desktop(wine, command);
    expect(result.status, result.stderr).toBe(status);
    expect(wine.starts(`${command}.program.exe`)).toBe(starts);
    expect(result.again).toBe(starts - 1);
    if (status === 0) expect(result.stdout).toMatch(/^ok \d+\ngiven\n$/);
  });

  test.each([
    // The first makes the template, the second starts the desktop's prefix.
    {
      what: "wineboot",
      when: "one of the processes that it starts was lost",
      key: "wineboot",
      outcomes: ["lost-inside", "ok", "lost-inside"],
      starts: 4,
      again: 2,
    },
    {
      what: "the template's font key",
      when: "its start was lost",
      key: "wine.reg",
      outcomes: ["lost"],
      starts: 2,
      again: 1,
    },
  ])("begins $what again when $when", ({ key, outcomes, starts, again }) => {
    const wine = wineThat({ [key]: outcomes }, "refuses");
    const result = desktop(wine);
    expect(result.status, result.stderr).toBe(0);
    expect(wine.starts(key)).toBe(starts);
    expect(result.again).toBe(again);
  });

  const font = String.raw`wine reg add HKCU\Software\Wine\Fonts\Replacements /v Segoe UI /d DejaVu Sans /f`;
  test.each([
    {
      name: "the template's prefix, lost twice",
      key: "wineboot",
      outcomes: ["lost", "lost"],
      status: 1,
      step: "new_prefix",
    },
    {
      name: "the template's font key, which failed",
      key: "wine.reg",
      outcomes: ["fails"],
      status: 1,
      step: font,
    },
    // Not a lost start, so not begun again.
    {
      name: "the template's font key, which says Wine's words and ends otherwise",
      key: "wine.reg",
      outcomes: ["lost-inside-fails"],
      status: 2,
      step: font,
    },
    {
      name: "the desktop's own prefix, lost twice",
      key: "wineboot",
      outcomes: ["ok", "lost", "lost"],
      status: 1,
      step: "wineboot",
    },
  ])("names the step that failed: $name", ({ key, outcomes, status, step }) => {
    const result = desktop(wineThat({ [key]: outcomes }, "refuses"));
    expect(result.stderr).toContain(`The desktop did not start (exit status ${status} from ${step}):\n`);
    expect(result.status).toBe(status);
  });
});

describe("a Windows program's start in the tests", () => {
  const said = () => {
    const write = vi.spyOn(process.stderr, "write").mockImplementation(() => true);
    return () => write.mock.calls.join("").match(again)?.length ?? 0;
  };
  afterEach(() => vi.restoreAllMocks());

  test.each(cases)("$name, run to its end", async ({ command = "wine", outcomes, status, starts }) => {
    const wine = wineThat({ [`${command}.program.exe`]: outcomes });
    const again = said();
    const output = run(command, ["program.exe"], wine.env);
    if (status === 0) await expect(output).resolves.toMatch(/^ok \d+$/);
    else await expect(output).rejects.toThrow(new RegExp(`exit code ${status}\\b`));
    expect(wine.starts(`${command}.program.exe`)).toBe(starts);
    expect(again()).toBe(starts - 1);
  });

  test.each(wineCases)("$name, as a process", async ({ outcomes, status, starts }) => {
    const wine = wineThat({ "wine.program.exe": outcomes });
    const again = said();
    const child = new WineProcess(["program.exe"], { ...wine.env, READS: "1" });
    let output = "";
    child.stdout.setEncoding("utf8").on("data", (text: string) => (output += text));
    // Given before the lost start died, it must reach the next.
    child.stdin.end("given\n");
    const [code] = await once(child, "exit");
    expect(code).toBe(status);
    expect(child.exitCode).toBe(status);
    expect(wine.starts("wine.program.exe")).toBe(starts);
    expect(again()).toBe(starts - 1);
    if (status === 0) {
      await once(child.stdout, "end");
      // The process id is that of the start that ran.
      expect(output).toBe(`ok ${child.pid}\ngiven\n`);
    }
  });
});
