// Starts of Wine on a desktop, as dependable as the machine allows.
import { type ChildProcessWithoutNullStreams, execFile, spawn, spawnSync } from "node:child_process";
import { EventEmitter } from "node:events";
import { PassThrough, Writable } from "node:stream";
import { setTimeout } from "node:timers/promises";
import { promisify } from "node:util";

export type Env = Record<string, string>;

/**
 * Under the kernel's address randomisation Wine's loader may find its own heap where Windows keeps the shared
 * user data, and the process dies as it starts (about once in 5,000 starts). Wine runs with a fixed layout, as
 * all that the desktop itself starts does, where the kernel allows it: inside a container it often does not.
 */
let layoutCanBeFixed: boolean | undefined;

function withFixedLayout(command: string, args: string[]): [string, string[]] {
  layoutCanBeFixed ??= spawnSync("setarch", ["-R", "true"]).status === 0;
  return command === "wine" && layoutCanBeFixed ? ["setarch", ["-R", command, ...args]] : [command, args];
}

/**
 * Where the layout stays random, the start that Wine's loader lost dies with status 1 before any code of the
 * program runs, saying so in Wine's own words (the desktop's WINEDEBUG lets them through). Such a start is begun
 * once more; any other failure stands.
 */
function lostStart(status: number | string | null | undefined, stderr: string): boolean {
  return status === 1 && stderr.includes("failed to map the shared user data");
}

function begunAgain(args: string[]): void {
  process.stderr.write(`Wine's loader lost a start; beginning it again: wine ${args.join(" ")}\n`);
}

/** Runs a Linux command and gives its output. */
export async function run(command: string, args: string[], env: Env): Promise<string> {
  const attempt = () => promisify(execFile)(...withFixedLayout(command, args), { env });
  try {
    const { stdout } = await attempt().catch((error: { code?: number; stderr?: string }) => {
      if (command !== "wine" || !lostStart(error.code, error.stderr ?? "")) throw error;
      begunAgain(args);
      return attempt();
    });
    return stdout.trim();
  } catch (error) {
    // The message holds the command and what it printed; how it ended is a field of its own.
    const { code, signal } = error as { code?: number | string; signal?: string };
    throw new Error(`${(error as Error).message.trimEnd()}\n(exit code ${code}, signal ${signal})`, {
      cause: error,
    });
  }
}

/**
 * A Windows program's process under Wine, begun once more if Wine's loader lost its start. It stands for the
 * process that runs: `pid` and `kill` reach that one, all that was written to `stdin` reaches it, and `exit`
 * is its end.
 */
export class WineProcess extends EventEmitter {
  readonly stdout = new PassThrough();
  readonly stderr = new PassThrough();
  readonly stdin: Writable;
  exitCode: number | null = null;
  signalCode: NodeJS.Signals | null = null;
  private child: ChildProcessWithoutNullStreams;
  /** What the process was given so far, for one that starts again. */
  private written: Buffer[] = [];
  private killed = false;
  private stdinEnded = false;

  constructor(
    private readonly args: string[],
    private readonly env: Env,
  ) {
    super();
    this.stdin = new Writable({
      write: (chunk: Buffer, _, done) => {
        this.written.push(chunk);
        this.child.stdin.write(chunk);
        done();
      },
      final: (done) => {
        this.stdinEnded = true;
        this.child.stdin.end();
        done();
      },
    });
    this.child = this.start(true);
  }

  get pid(): number | undefined {
    return this.child.pid;
  }

  kill(signal?: NodeJS.Signals): boolean {
    this.killed = true;
    return this.child.kill(signal);
  }

  private start(first: boolean): ChildProcessWithoutNullStreams {
    const child = spawn(...withFixedLayout("wine", this.args), { env: this.env });
    // Writing to a program that has just ended is no failure of the test.
    child.stdin.on("error", () => {});
    for (const chunk of this.written) child.stdin.write(chunk);
    if (this.stdinEnded) child.stdin.end();
    let stderr = "";
    const closed = new Promise((resolve) => child.on("close", resolve));
    child.stdout.on("data", (data: Buffer) => this.stdout.write(data));
    child.stderr.on("data", (data: Buffer) => {
      // The lost start says little and says it first.
      if (first && stderr.length < 65536) stderr += data.toString();
      this.stderr.write(data);
    });
    if (first) child.on("spawn", () => this.emit("spawn"));
    child.on("error", (error) => this.emit("error", error));
    child.on("exit", async (code, signal) => {
      // A lost start leaves no process behind that holds its pipes, so all that it said is read as they close.
      if (code === 1) await Promise.race([closed, setTimeout(1000)]);
      if (first && !this.killed && lostStart(code, stderr)) {
        begunAgain(this.args);
        this.child = this.start(false);
        return;
      }
      this.written = [];
      void closed.then(() => {
        this.stdout.end();
        this.stderr.end();
      });
      this.exitCode = code;
      this.signalCode = signal;
      this.emit("exit", code, signal);
    });
    return child;
  }
}
