import type { Desktop, Rect } from "./desktop.ts";
import { until } from "./wait.ts";

const items = ["settings", "controller", "quit"] as const;

/** Wine shows the notification area as a small window, with the program's icon first. */
export async function clickTrayIcon(desktop: Desktop, button: "left" | "right" = "left"): Promise<void> {
  const tray = await desktop.window("Wine System Tray");
  // It starts in the corner where new windows open over it.
  const { x, y } = await until("the tray to move aside", async () => {
    const area = await desktop.geometry(tray);
    if (area.x < 1600) await desktop.xdotool("windowmove", tray, 1700, 900);
    return area.x >= 1600 && area;
  });
  await desktop.click(x + 10, y + 10, button);
}

export async function openTrayMenu(desktop: Desktop): Promise<Rect> {
  const before = await desktop.windows(".*");
  await clickTrayIcon(desktop, "right");
  return until("the tray menu", async () => {
    for (const window of await desktop.windows(".*")) {
      const area = before.includes(window)
        ? undefined
        : await desktop.geometry(window).catch(() => undefined);
      if (area && area.height > 30) return area;
    }
    return undefined;
  });
}

export async function clickMenuItem(
  desktop: Desktop,
  menu: Rect,
  item: (typeof items)[number],
): Promise<void> {
  const middle = ((items.indexOf(item) + 0.5) * menu.height) / items.length;
  await desktop.click(menu.x + 40, menu.y + Math.round(middle));
}

export async function chooseTrayItem(desktop: Desktop, item: (typeof items)[number]): Promise<void> {
  await clickMenuItem(desktop, await openTrayMenu(desktop), item);
}
