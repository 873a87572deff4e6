import { once } from "node:events";
import { createInterface } from "node:readline";

import { built, type Desktop, type Rect } from "./desktop.ts";
import { keyName } from "./scan_codes.ts";
import { until } from "./wait.ts";
import type { WineProcess } from "./wine.ts";

/** A key or a button going down or up. `time` is in milliseconds of the performance counter. */
export type Input = {
  name: string;
  down: boolean;
  posted: boolean;
  time: number;
  /** When this process heard of it, by `performance.now()`. */
  reportedAt: number;
  x?: number;
  y?: number;
};

/** A WinEvent that the window raised, with the foreground window when it did: handles as numbers. */
export type Raised = { event: number; window: number; foreground: number; time: number };

type Report =
  | ({ type: "key"; scan: number } & Omit<Input, "name">)
  | ({ type: "button"; button: string } & Omit<Input, "name">)
  | ({ type: "geometry" } & Rect)
  | { type: "cursor"; x: number; y: number }
  | { type: "focus"; active: boolean }
  | { type: "syscommand"; command: number }
  | ({ type: "raised" } & Raised)
  | { type: "started" | "ready" | "done" };

export const gameTitle = "PokeAlliance";

/** The system command that opens a window's menu from the keyboard. */
export const keyMenuCommand = 0xf100;

export type WindowOptions = {
  /** Leaves its keys to the system's default handling, which turns a lone Alt into `keyMenuCommand`. */
  defaultKeys?: boolean;
  /** False: opened without being activated, as a window that the window manager will activate. */
  focus?: boolean;
};

function describe({ name, posted, x, y }: Input): string {
  return `${posted ? "posted " : ""}${name}${x === undefined ? "" : ` ${x},${y}`}`;
}

/** A window that records what it is sent: the game, or under another title any other program. */
export class PracticeWindow {
  inputs: Input[] = [];
  raised: Raised[] = [];
  /** The client area on the screen. */
  client: Rect = { x: 0, y: 0, width: 0, height: 0 };
  /** Where it last saw the cursor, in the client area. */
  cursor = { x: 0, y: 0 };
  active = false;
  /** The system commands since the last `clear`. */
  syscommands: number[] = [];
  private readonly down = new Set<string>();
  private ready = false;
  private obeyed = 0;

  /** What it printed, both streams, as it came. */
  private output = "";
  private started = false;
  private failure?: Error;

  private constructor(
    private readonly desktop: Desktop,
    private readonly child: WineProcess,
    readonly title: string,
  ) {
    child.on("spawn", () => (this.started = true));
    child.on("error", (error) => (this.failure = error));
    createInterface(child.stdout).on("line", (line) => {
      this.output += `${line}\n`;
      // Anything but a report, such as Wine's own words, is only kept with the rest.
      if (line.startsWith("{")) this.take({ reportedAt: performance.now(), ...JSON.parse(line) });
    });
    child.stderr.setEncoding("utf8").on("data", (text: string) => (this.output += text));
  }

  /** Starts the window's process without waiting for it. */
  static launch(
    desktop: Desktop,
    title = gameTitle,
    area: Partial<Rect> = {},
    { defaultKeys = false }: WindowOptions = {},
  ): PracticeWindow {
    const { x = 200, y = 150, width = 1024, height = 768 } = area;
    const args = [title, x, y, width, height, ...(defaultKeys ? ["--default-keys"] : [])];
    return new PracticeWindow(desktop, desktop.wine(built("practice_window.exe"), args), title);
  }

  /** Opens the window and, unless told otherwise, gives it the focus. */
  static async open(
    desktop: Desktop,
    title?: string,
    area?: Partial<Rect>,
    options?: WindowOptions,
  ): Promise<PracticeWindow> {
    return PracticeWindow.launch(desktop, title, area, options).opened(options);
  }

  /** Waits until the window that `launch` started is shown and, unless told otherwise, has the focus. */
  async opened({ focus = true }: WindowOptions = {}): Promise<this> {
    await until(
      () => `"${this.title}" to open: ${this.account()}`,
      () => {
        if (!this.ready && this.ended) throw new Error(`"${this.title}" did not open: ${this.account()}`);
        return this.ready;
      },
    );
    if (focus) await this.focus();
    return this;
  }

  /** Its process has ended, or could not start. */
  get ended(): boolean {
    return this.child.exitCode !== null || this.child.signalCode !== null || this.failure !== undefined;
  }

  /** Whether its process started and how it stands, and what it printed. */
  account(): string {
    const { exitCode, signalCode, pid } = this.child;
    const status = this.failure
      ? `failed to start (${this.failure.message})`
      : !this.started
        ? "not started yet"
        : exitCode !== null
          ? `exit code ${exitCode}`
          : (signalCode ?? "running");
    return `process ${pid ?? "-"}, ${status}; it printed:\n${this.output.slice(-6000)}`;
  }

  async focus(): Promise<void> {
    const id = await this.desktop.window(this.title);
    await until(`"${this.title}" to get the focus`, async () => {
      await this.desktop.xdotool("windowactivate", id);
      return this.active && (await this.desktop.xdotool("getwindowfocus").catch(() => "")) === id;
    });
  }

  /** For a program that has just started: under Wine its tray icon opens a window that takes the focus. */
  async focusAfterStart(): Promise<void> {
    await this.desktop.window("Wine System Tray");
    await this.focus();
  }

  async move(area: Partial<Rect>): Promise<void> {
    const { x, y, width, height } = { ...this.client, ...area };
    await this.command(`move ${x} ${y} ${width} ${height}`);
  }

  async command(line: "minimize" | "restore" | "sync" | `move ${string}`): Promise<void> {
    const before = this.obeyed;
    this.child.stdin.write(`${line}\n`);
    await until(`"${this.title}" to ${line}`, () => this.obeyed > before);
  }

  async close(): Promise<void> {
    if (this.ended) return;
    const ended = once(this.child, "exit");
    // One that never opened reads no commands yet.
    if (this.ready) this.child.stdin.end();
    else this.child.kill("SIGKILL");
    await ended;
  }

  /** What went down since the last `clear`, such as "Q, posted W, left 120,80". */
  saw(): string {
    return this.inputs
      .filter((input) => input.down)
      .map(describe)
      .join(", ");
  }

  /** The keys and buttons that went down and have not come up. */
  held(): string[] {
    return [...this.down].sort();
  }

  clear(): void {
    this.inputs = [];
    this.syscommands = [];
  }

  private take(report: Report): void {
    switch (report.type) {
      case "key":
        return this.record({ ...report, name: keyName(report.scan) });
      case "button":
        return this.record({ ...report, name: report.button });
      case "geometry":
        this.client = { x: report.x, y: report.y, width: report.width, height: report.height };
        return;
      case "cursor":
        this.cursor = { x: report.x, y: report.y };
        return;
      case "focus":
        this.active = report.active;
        return;
      case "syscommand":
        this.syscommands.push(report.command);
        return;
      case "raised":
        this.raised.push({
          event: report.event,
          window: report.window,
          foreground: report.foreground,
          time: report.time,
        });
        return;
      case "ready":
        this.ready = true;
        return;
      case "done":
        this.obeyed++;
    }
  }

  private record(input: Input): void {
    this.inputs.push(input);
    if (input.down) this.down.add(input.name);
    else this.down.delete(input.name);
  }
}
