import { built, type Desktop, type Rect } from "./desktop.ts";
import { until } from "./wait.ts";

export const hudTitle = "Trevale HUD";
export const tooltipTitle = "Trevale HUD Tooltip";
export const indicatorTitle = "Trevale Indicator";
export const filmTitle = "Trevale Macro — Calibração";

const hudButtons = ["expand", "drag", "controller", "settings", "close"] as const;
export type HudButton = (typeof hudButtons)[number];

/** xdotool does not match titles beyond ASCII. */
function asciiPattern(title: string): string {
  return title.replace(/—.*/, ".*Calibra.*");
}

/** The player's eye and hand on the overlays of a desktop. */
export class Overlays {
  constructor(private readonly desktop: Desktop) {}

  /** Where the window is, or null while it is not shown. */
  async area(title: string): Promise<Rect | null> {
    const [window] = await this.desktop.windows(asciiPattern(title));
    return window ? this.desktop.geometry(window).catch(() => null) : null;
  }

  shown(title: string): Promise<Rect> {
    return until(`"${title}" to show`, () => this.area(title));
  }

  async gone(title: string): Promise<void> {
    await until(`"${title}" to go`, async () => !(await this.area(title)));
  }

  /** Waits for the film and gives it the X focus, which Wine leaves behind when the foreground changes. */
  async film(): Promise<Rect> {
    const window = await this.desktop.window(asciiPattern(filmTitle));
    await until("the film to get the keyboard", async () => {
      await this.desktop.xdotool("windowactivate", window);
      const inFront = (await this.zOrder()).includes(`${filmTitle}*`);
      return inFront && (await this.desktop.xdotool("getwindowfocus").catch(() => "")) === window;
    });
    return this.desktop.geometry(window);
  }

  /** The middle of a header button, on the screen. */
  async button(button: HudButton): Promise<[number, number]> {
    const panel = await this.shown(hudTitle);
    return [panel.x + 198 + 28 * hudButtons.indexOf(button), panel.y + 18];
  }

  /** Waits for the display's first paint, which is slow under Wine. */
  async hudPainted(): Promise<void> {
    const [x, y] = await this.button("settings");
    await until("the display to be painted", async () => (await this.pixel(x, y - 10)) === "222C3E");
  }

  async clickButton(button: HudButton): Promise<void> {
    await this.desktop.click(...(await this.button(button)));
  }

  /** Pulls a window by its point (x, y) and keeps holding it. */
  async pull(title: string, [x, y]: [number, number], dx: number, dy: number): Promise<void> {
    const start = await this.shown(title);
    await this.desktop.xdotool("mousemove", x, y, "mousedown", 1, "mousemove", x + dx, y + dy);
    await until(`"${title}" to follow the mouse`, async () => {
      const now = await this.area(title);
      return now?.x === start.x + dx && now.y === start.y + dy;
    });
  }

  async release(): Promise<void> {
    await this.desktop.xdotool("mouseup", 1);
  }

  /** The colour of a pixel of the screen, as "RRGGBB". */
  pixel(x: number, y: number): Promise<string> {
    return this.windowPixel("root", x, y);
  }

  /** The same within the window of that X id, which is quicker to read than the whole screen. */
  async windowPixel(window: string, x: number, y: number): Promise<string> {
    const crop = ["-crop", `1x1+${x}+${y}`, "-depth", 8];
    return (
      await this.desktop.run("import", "-window", window, ...crop, "-format", "%[hex:p]", "info:")
    ).slice(0, 6);
  }

  /** The visible windows from the top down; the foreground one has a star. */
  async zOrder(): Promise<string[]> {
    return (await this.desktop.run("wine", built("z_order.exe"))).split(/\r?\n/);
  }
}
