// The overlay windows on their own, in states that the engine reaches only with trouble.
import { expect, test } from "vitest";

import { built, type Rect } from "./support/desktop.ts";
import { filmTitle, hudTitle, indicatorTitle, Overlays, tooltipTitle } from "./support/overlays.ts";
import { gameTitle } from "./support/practice_window.ts";
import { Stage } from "./support/stage.ts";

const stage = new Stage();

async function setUp() {
  const game = await stage.openWindow();
  const { x, y, width, height } = game.client;
  const driver = stage.launch({
    executable: built("overlay_driver.exe"),
    args: [x, y, width, height].map(String),
  });
  await driver.logged("ready");
  return {
    game,
    driver,
    desktop: stage.desktop,
    overlays: new Overlays(stage.desktop),
    show: (command: string) => driver.child.stdin.write(`${command}\n`),
    said: () => driver.output.trim().split(/\r?\n/).slice(1),
  };
}

function around({ x, y, width, height }: Rect): Rect {
  return { x: x - 10, y: y - 34, width: width + 20, height: height + 44 };
}

test("the display draws its states, explains its buttons and leaves the focus with the game", async () => {
  const { game, desktop, overlays, show, said } = await setUp();
  const samples = [
    ["idle", 82, "22C55E"],
    ["notice", 106, "F59E0B"],
    ["rotation", 158, "FACC15"],
  ] as const;
  for (const [sample, height, dot] of samples) {
    show(`hud ${sample}`);
    const panel = { x: game.client.x + 210, y: game.client.y + 30, width: 330, height };
    await expect.poll(() => overlays.area(hudTitle)).toEqual(panel);
    await expect.poll(() => overlays.pixel(panel.x + 15, panel.y + 48)).toBe(dot);
    await desktop.screenshot(`hud-${sample}`, around(panel));
  }

  const panel = await overlays.shown(hudTitle);
  await desktop.moveMouse(...(await overlays.button("close")));
  const tooltip = await overlays.shown(tooltipTitle);
  expect([tooltip.x + tooltip.width, tooltip.y]).toEqual([panel.x + 330, panel.y - 28]);
  await expect.poll(() => overlays.pixel(tooltip.x + 4, tooltip.y + 12)).toBe("0B101A");
  await desktop.screenshot("hud-tooltip", around(panel));
  await desktop.moveMouse(game.client.x + 20, game.client.y + 400);
  await overlays.gone(tooltipTitle);

  for (const button of ["expand", "controller", "settings", "close"] as const)
    await overlays.clickButton(button);
  await overlays.pull(hudTitle, await overlays.button("drag"), -60, 200);
  await overlays.release();
  await expect
    .poll(said)
    .toEqual(["toggle expanded", "toggle controller", "open settings", "quit", "hud moved 150,230"]);
  expect(await overlays.zOrder()).toContain(`${gameTitle}*`);
  expect(game.saw()).toBe("");

  // The drop was not saved, and only being told so brings the panel back.
  show("hud overflow");
  await expect
    .poll(() => overlays.area(hudTitle))
    .toEqual({ ...panel, x: panel.x - 60, y: panel.y + 200, height: 106 });
  show("undo hud");
  await expect.poll(() => overlays.area(hudTitle)).toEqual({ ...panel, height: 106 });
  await expect.poll(() => overlays.pixel(panel.x + 15, panel.y + 48)).toMatch(/^A.6.F/);
  await desktop.screenshot("hud-nightly-overflow", around({ ...panel, height: 106 }));
});

test("the indicator is dragged while unlocked; locking it ends the drag and lets clicks through", async () => {
  const { game, desktop, overlays, show, said } = await setUp();
  show("light unlocked");
  const home = await overlays.shown(indicatorTitle);
  const [x, y] = [game.client.x + game.client.width / 2, game.client.y + game.client.height / 2];
  expect(home).toEqual({ x: x - 24, y: y - 24, width: 48, height: 48 });
  await expect.poll(() => overlays.pixel(x + 8, y + 8)).toMatch(/^3.A.F/);
  expect(await overlays.pixel(home.x, home.y)).toBe(await overlays.pixel(home.x - 5, home.y));
  await desktop.screenshot("indicator", around(home));

  await overlays.pull(indicatorTitle, [x, y], 70, -40);
  await overlays.release();
  await expect.poll(said).toEqual(["light moved 70,-40"]);
  show("undo light");
  await expect.poll(() => overlays.area(indicatorTitle)).toEqual(home);

  await overlays.pull(indicatorTitle, [x, y], 15, 15);
  show("light locked");
  await expect.poll(() => overlays.area(indicatorTitle)).toEqual(home);
  await overlays.release();
  await desktop.click(x, y);
  await expect.poll(() => game.saw()).toBe("left 512,384");
  expect(said()).toHaveLength(1);

  show("light hidden");
  await overlays.gone(indicatorTitle);
});

test("each film sends one outcome, however it ends", async () => {
  const { game, driver, desktop, overlays, show, said } = await setUp();
  const click = (x: number, y: number) => desktop.click(game.client.x + x, game.client.y + y);
  const endings: [kind: string, end: () => unknown, outcome: string][] = [
    ["guild_daily_renew", () => click(300, 200), "point 300,200"],
    ["screen_and_tile", () => desktop.press("a", "Escape"), "Calibração cancelada (Esc)."],
    ["composite_point", () => desktop.click(600, 600, "right"), "Calibração cancelada pelo botão direito."],
    ["guild_daily_confirm", () => show("quit"), "Calibração cancelada."],
  ];
  for (const [kind, end, outcome] of endings) {
    await game.focus();
    show(`film ${kind}`);
    await expect.poll(() => overlays.zOrder()).toContain(`${filmTitle}*`);
    expect(await overlays.film()).toEqual(game.client);
    await end();
    await driver.logged(outcome);
    await overlays.gone(filmTitle);
  }
  expect(await driver.exited).toBe(0);
  expect(said()).toEqual(endings.map(([, , outcome]) => outcome));
  expect(game.saw()).toBe("");
});
