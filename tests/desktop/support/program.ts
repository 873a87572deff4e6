import { existsSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

import { built, type Desktop, type Env, windowsPath } from "./desktop.ts";
import { gameTitle } from "./practice_window.ts";
import { until } from "./wait.ts";
import type { WineProcess } from "./wine.ts";

export type ProgramOptions = {
  /** The text of trevale.toml; without it the data folder is left as it is. */
  config?: string;
  /** A new folder, with accents and a space in its name, unless given. */
  dataDir?: string;
  env?: Env;
  executable?: string;
  args?: string[];
};

/** The section that makes the practice window the game. */
export const targetsGame = `[target_window]\ntitle = "${gameTitle}"\n`;

/** F1 plays Q, W, E into the practice window, and R, T after `reviveAfterMs` unless that is 0. */
export function comboConfig({ reviveAfterMs = 0 } = {}): string {
  return `${targetsGame}
[bindings.hotkeys]
primary_action = "F1"

[utility_keys]
pokestop_key = "Q"
medicine_key = "W"
combo_key = "E"
revive_key = "R"
fulldef_key = "T"

[normal_combo]
revive_after_ms = ${reviveAfterMs}
immediate_steps = [
  { name = "Pokestop", key = "Q" },
  { name = "Medicine", key = "W" },
  { name = "Combo", key = "E" },
]
post_combo_steps = [{ name = "Revive", key = "R" }, { name = "FullDef", key = "T" }]
`;
}

const exitEvent = "Local\\TrevaleMacro_Instance-Exit";

/** A running trevale.exe and its data folder. */
export class Program {
  readonly dataDir: string;
  readonly child: WineProcess;
  /** The exit code, null after a kill. */
  readonly exited: Promise<number | null>;
  /** All that it has logged to the console. */
  output = "";

  /** Starts it without waiting for anything. */
  constructor(
    private readonly desktop: Desktop,
    { config, dataDir, env, executable = built("trevale.exe"), args }: ProgramOptions = {},
  ) {
    this.dataDir = dataDir ?? desktop.folder("dados do usuário");
    if (config !== undefined) writeFileSync(this.configPath, config);
    this.child = desktop.wine(executable, args, {
      TREVALE_DATA_DIR: windowsPath(this.dataDir),
      TREVALE_EXIT_EVENT: exitEvent,
      TREVALE_LOG: "debug",
      NO_COLOR: "1",
      ...env,
    });
    for (const stream of [this.child.stdout, this.child.stderr]) {
      stream.setEncoding("utf8").on("data", (text: string) => (this.output += text));
    }
    this.exited = new Promise((resolve) => this.child.on("exit", resolve));
  }

  /** Waits until its engine runs. */
  async started(): Promise<this> {
    await this.logged("motor Trevale Macro iniciado");
    return this;
  }

  /** "running", or how it ended: a silent exit with 0 at the start is a second instance. */
  get status(): string {
    const { exitCode, signalCode } = this.child;
    return exitCode !== null ? `exit code ${exitCode}` : (signalCode ?? "running");
  }

  get running(): boolean {
    return this.child.exitCode === null && this.child.signalCode === null;
  }

  get configPath(): string {
    return join(this.dataDir, "trevale.toml");
  }

  savedConfig(): string {
    return readFileSync(this.configPath, "utf8");
  }

  /** The files of the logs folder whose names start with `prefix`, as one text. */
  logFiles(prefix = "trevale-"): string {
    const folder = join(this.dataDir, "logs");
    const names = existsSync(folder) ? readdirSync(folder).sort() : [];
    return names
      .filter((name) => name.startsWith(prefix))
      .map((name) => readFileSync(join(folder, name), "utf8"))
      .join("");
  }

  /** The records so far that hold the text or match the pattern. */
  records(what: string | RegExp): string[] {
    return this.output
      .split("\n")
      .filter((line) => (typeof what === "string" ? line.includes(what) : what.test(line)));
  }

  /** Waits for the `nth` such record and gives it. */
  logged(what: string | RegExp, nth = 1): Promise<string> {
    return until(
      () => `the record "${what}" in:\n${this.output.slice(-6000)}`,
      () => this.records(what)[nth - 1],
    );
  }

  /** Quits through the exit event and gives the exit code. */
  async quit(): Promise<number | null> {
    if (this.running) await this.desktop.run("wine", built("set_event.exe"), exitEvent);
    await until(
      () => `the program to quit:\n${this.output.slice(-6000)}`,
      () => !this.running,
    );
    return this.exited;
  }

  async kill(): Promise<void> {
    this.child.kill("SIGKILL");
    await this.exited;
  }
}
