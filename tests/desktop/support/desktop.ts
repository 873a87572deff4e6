import { type ChildProcessWithoutNullStreams, spawn } from "node:child_process";
import { once } from "node:events";
import { mkdirSync, mkdtempSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { createInterface } from "node:readline";

import { until } from "./wait.ts";
import { type Env, run, WineProcess } from "./wine.ts";

export type { Env };

export const projectRoot = resolve(import.meta.dirname, "../../..");

export type Rect = { x: number; y: number; width: number; height: number };

/** A file of the Windows build. */
export function built(name: string): string {
  return join(projectRoot, "build/windows", name);
}

export function windowsPath(path: string): string {
  return `Z:${path.replaceAll("/", "\\")}`;
}

const mouseButtons = { left: "1", middle: "2", right: "3", x1: "8", x2: "9" };
export type MouseButton = keyof typeof mouseButtons;

/** A private display, window manager and Wine prefix, with a keyboard and a mouse. */
export class Desktop {
  private constructor(
    private readonly keeper: ChildProcessWithoutNullStreams,
    readonly env: Env,
  ) {}

  /** The desktop lasts while our end of a pipe is open, so it goes away even if this process is killed. */
  static async start({ onThisDisplay = false } = {}): Promise<Desktop> {
    const hold = [process.execPath, "-e", "console.log(JSON.stringify(process.env)); process.stdin.resume()"];
    const keeper = spawn(
      join(projectRoot, "scripts/desktop"),
      [...(onThisDisplay ? ["--here"] : []), ...hold],
      { detached: true },
    );
    keeper.stderr.pipe(process.stderr);
    for await (const line of createInterface(keeper.stdout)) return new Desktop(keeper, JSON.parse(line));
    throw new Error("The desktop did not start");
  }

  async stop(): Promise<void> {
    const ended = once(this.keeper, "exit");
    this.keeper.stdin.end();
    await ended;
  }

  /** A new folder that is removed with the desktop. */
  folder(name = "folder"): string {
    return mkdtempSync(join(dirname(this.env.WINEPREFIX!), `${name}-`));
  }

  /** Runs a Linux command on this desktop and gives its output. */
  run(command: string, ...args: (string | number)[]): Promise<string> {
    return run(command, args.map(String), this.env);
  }

  /** Starts a Windows program. */
  wine(program: string, args: (string | number)[] = [], env: Env = {}): WineProcess {
    return new WineProcess([program, ...args.map(String)], { ...this.env, ...env });
  }

  xdotool(...args: (string | number)[]): Promise<string> {
    return this.run("xdotool", ...args);
  }

  /** Presses and releases physical keys, in xdotool's names: "F1", "ctrl+q", "Escape". */
  async press(...keys: string[]): Promise<void> {
    await this.xdotool("key", ...keys);
  }

  async moveMouse(x: number, y: number): Promise<void> {
    await this.xdotool("mousemove", x, y);
  }

  /**
   * Leaves the X pointer in the screen's last corner, where no window lies. Wine does not take the X
   * pointer along when a program moves the cursor, and when a window appears or goes away over the
   * pointer it reports the pointer's place as a move of the mouse: the cursor would jump there.
   */
  async parkMouse(): Promise<void> {
    await this.xdotool("mousemove", 1919, 1079);
  }

  async click(x: number, y: number, button: MouseButton = "left"): Promise<void> {
    await this.xdotool("mousemove", x, y, "sleep", 0.05, "click", mouseButtons[button]);
  }

  /** Stops the window manager until the returned function is called: new windows wait to be mapped. */
  async pauseWindowManager(): Promise<() => void> {
    const pid = Number(/= (\d+)/.exec(await this.run("xprop", "-root", "_OPENBOX_PID"))?.[1]);
    process.kill(pid, "SIGSTOP");
    return () => process.kill(pid, "SIGCONT");
  }

  /** The X ids of the visible windows whose whole title matches the pattern. */
  async windows(title: string): Promise<string[]> {
    const found = await this.xdotool("search", "--onlyvisible", "--name", `^${title}$`).catch(() => "");
    return found.split("\n").filter(Boolean);
  }

  window(title: string): Promise<string> {
    return until(`the window "${title}"`, async () => (await this.windows(title))[0]);
  }

  async closeWindow(title: string): Promise<void> {
    await this.xdotool("windowactivate", "--sync", await this.window(title), "key", "alt+F4");
  }

  async geometry(window: string): Promise<Rect> {
    const info = await this.run("xwininfo", "-id", window);
    const field = (name: string) => Number(new RegExp(`${name}: +(-?\\d+)`).exec(info)?.[1]);
    return {
      x: field("Absolute upper-left X"),
      y: field("Absolute upper-left Y"),
      width: field("Width"),
      height: field("Height"),
    };
  }

  /** Saves build/screenshots/<name>.png and gives its path. */
  async screenshot(name: string, area?: Rect): Promise<string> {
    const path = screenshotPath(name);
    const crop = area ? ["-crop", `${area.width}x${area.height}+${area.x}+${area.y}`, "+repage"] : [];
    await this.run("import", "-window", "root", ...crop, path);
    return path;
  }
}

export function screenshotPath(name: string): string {
  const folder = join(projectRoot, "build/screenshots");
  mkdirSync(folder, { recursive: true });
  return join(folder, `${name}.png`);
}
