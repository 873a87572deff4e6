import { mkdirSync, renameSync } from "node:fs";

import { expect, test } from "vitest";

import { hudTitle, indicatorTitle, Overlays } from "./support/overlays.ts";
import { gameTitle, type PracticeWindow } from "./support/practice_window.ts";
import { targetsGame } from "./support/program.ts";
import { startWithWebView } from "./support/settings.ts";
import { Stage } from "./support/stage.ts";
import { sleep, until } from "./support/wait.ts";

const stage = new Stage();

const rotation = `${targetsGame}
[general]
active_mode = "rotation_222"
[utility_keys]
combo_key = "R"
[bindings.hotkeys]
primary_action = "F1"
[rotations]
active_profile_222 = "padrao-222"
[rotations.indicator]
locked = false
[[rotations.profiles_222]]
id = "padrao-222"
`;

function offsetIn(game: PracticeWindow, overlays: Overlays, title: string) {
  return async () => {
    const area = await overlays.area(title);
    return area && [area.x - game.client.x, area.y - game.client.y];
  };
}

test("the display follows the game, hides with it and stays directly above it", async () => {
  const overlays = new Overlays(stage.desktop);
  const game = await stage.openWindow();
  await stage.start({ config: targetsGame });
  await game.focusAfterStart();
  const offset = offsetIn(game, overlays, hudTitle);
  const stacked = async () =>
    (await overlays.zOrder()).filter((title) => /^(Trevale HUD|PokeAlliance|Editor)\*?$/.test(title));
  await expect.poll(offset).toEqual([210, 30]);
  await expect.poll(stacked).toEqual([hudTitle, `${gameTitle}*`]);

  await game.move({ x: 420, y: 260 });
  await expect.poll(offset).toEqual([210, 30]);

  // The game stays in front until the window manager, having stacked the new window, activates it.
  const resume = await stage.desktop.pauseWindowManager();
  let editor: PracticeWindow;
  try {
    editor = await stage.openWindow("Editor", { x: 700, y: 200, width: 500, height: 400 }, { focus: false });
    await expect.poll(stacked).toEqual([hudTitle, "Editor", `${gameTitle}*`]);
  } finally {
    resume();
  }
  await editor.focus();
  await expect.poll(stacked).toEqual(["Editor*", hudTitle, gameTitle]);
  await game.focus();
  await expect.poll(stacked).toEqual([hudTitle, `${gameTitle}*`, "Editor"]);
  await editor.close();

  await game.command("minimize");
  await overlays.gone(hudTitle);
  await game.command("restore");
  await expect.poll(offset).toEqual([210, 30]);
  await game.close();
  await overlays.gone(hudTitle);
});

test("each button works, and dragged overlays are where they were left after a restart", async () => {
  const { desktop } = stage;
  const overlays = new Overlays(desktop);
  const game = await stage.openWindow();
  const { program, runtime } = await startWithWebView(stage, { config: rotation });
  await game.focusAfterStart();
  const height = async () => (await overlays.shown(hudTitle)).height;

  const light = await overlays.shown(indicatorTitle);
  await until("the shortcut to be taken", async () => {
    await desktop.press("F1");
    return program.records("HOTKEY_TRIGGER").length > 0;
  });
  await expect
    .poll(async () => {
      // The button is dimmed until the rotation runs.
      const [x, y] = await overlays.button("expand");
      return overlays.pixel(x, y - 8);
    })
    .toBe("222C3E");
  const compact = await height();
  await overlays.clickButton("expand");
  await expect.poll(height).toBeGreaterThan(compact);
  await expect.poll(() => program.savedConfig()).toContain("hud_expanded = true");

  // The controller's icon goes from amber, for switched on but unplugged, to grey.
  const [padX, padY] = await overlays.button("controller");
  const padColour = () => overlays.pixel(padX, padY - 5);
  await expect.poll(padColour).toBe("F59E0B");
  await overlays.clickButton("controller");
  await expect.poll(padColour).toBe("64748B");

  await overlays.pull(hudTitle, await overlays.button("drag"), -150, 90);
  await overlays.release();
  // Under Wine each window's thread reads its own mouse events and hands them on, so a release that the
  // display's busy thread has yet to read can arrive among the light's press and move, and one of those is
  // lost. Windows keeps the mouse in order. The display has read its release once its move is saved.
  await expect.poll(() => program.savedConfig()).toMatch(/panel_pos\]\s+x = 60\s+y = 120/);
  await overlays.pull(indicatorTitle, [light.x + 17, light.y + 17], 100, 120);
  await overlays.release();
  await expect.poll(() => program.savedConfig()).toMatch(/offset_x = 100\s+offset_y = 40/);
  expect(await overlays.zOrder()).toContain(`${gameTitle}*`);
  expect(game.saw()).not.toContain("left");
  await desktop.screenshot("rotation-over-the-game", game.client);

  await overlays.clickButton("settings");
  await runtime.drawnView();
  await game.focus();
  await overlays.clickButton("close");
  expect(await program.exited).toBe(0);
  expect(program.logFiles()).toContain("source=HUD");

  await game.move({ x: 300, y: 200 });
  await stage.start({ dataDir: program.dataDir });
  await expect.poll(offsetIn(game, overlays, hudTitle)).toEqual([60, 120]);
  await expect.poll(offsetIn(game, overlays, indicatorTitle)).toEqual([512 + 100 - 17, 384 + 40 - 17]);
});

// The program keeps the player's comments, so that each save of this file reads and writes them all.
const slowToSave = `${rotation}${"# uma linha do jogador\n".repeat(500_000)}`;

type Place = { ms: number; offset: string; saved: boolean };

/** Where the overlay is over the game, each time that changes, until `saved` holds. */
async function placesUntil(where: () => Promise<number[] | null>, saved: () => boolean): Promise<Place[]> {
  const start = Date.now();
  const places: Place[] = [];
  for (let done = false; !done;) {
    const finished = saved();
    // Under load xdotool now and then misses a window that is there.
    const offset = (await where())?.join();
    if (!offset) continue;
    done = finished;
    const last = places.at(-1);
    if (last?.offset !== offset || last.saved !== done)
      places.push({ ms: Date.now() - start, offset, saved: done });
  }
  console.log(
    places.map(({ ms, offset, saved }) => `${ms} ms: ${offset}${saved ? ", saved" : ""}`).join("\n"),
  );
  return places;
}

test("a dropped overlay stays where it was dropped while its save runs, and goes back when it fails", async () => {
  const { desktop } = stage;
  const overlays = new Overlays(desktop);
  const game = await stage.openWindow();
  const program = await stage.start({ config: slowToSave });
  await game.focusAfterStart();
  await until("the shortcut to be taken", async () => {
    await desktop.press("F1");
    return program.records("HOTKEY_TRIGGER").length > 0;
  });
  const lightAt = offsetIn(game, overlays, indicatorTitle);
  const panelAt = offsetIn(game, overlays, hudTitle);
  const saved = (pattern: RegExp) => () => pattern.test(program.savedConfig());

  // The game moves while the light's save runs, and the light follows it.
  const light = await overlays.shown(indicatorTitle);
  const dropped = [light.x - game.client.x + 100, light.y - game.client.y + 120].join();
  await overlays.pull(indicatorTitle, [light.x + 17, light.y + 17], 100, 120);
  await overlays.release();
  await program.logged("botão do mouse solto no Indicador");
  await game.move({ x: game.client.x + 40, y: game.client.y + 30 });
  await until(
    "the light to follow the game",
    async () => (await overlays.area(indicatorTitle))?.x !== light.x + 100,
  );
  const lightSaved = saved(/offset_x = 100\s+offset_y = 40/);
  expect(lightSaved(), "the light's save is still running").toBe(false);
  await desktop.screenshot("light-dropped-while-saving", game.client);
  const lightPlaces = await placesUntil(lightAt, lightSaved);
  expect(lightPlaces.map(({ offset }) => offset)).toEqual(lightPlaces.map(() => dropped));

  // The display's save waits for that of its expand button, which brings the display a state of its own.
  await overlays.clickButton("expand");
  await overlays.pull(hudTitle, await overlays.button("drag"), -150, 90);
  await overlays.release();
  await program.logged("botão do mouse solto no HUD", 2);
  expect(program.savedConfig(), "the expand button's save is still running").not.toContain(
    "hud_expanded = true",
  );
  const panelPlaces = await placesUntil(panelAt, saved(/panel_pos\]\s+x = 60\s+y = 120/));
  expect(panelPlaces.map(({ offset }) => offset)).toEqual(panelPlaces.map(() => "60,120"));
  expect(program.savedConfig()).toContain("hud_expanded = true");

  // A folder in the file's place makes every save fail, and each overlay is told at once to go back.
  renameSync(program.configPath, `${program.configPath}.guardado`);
  mkdirSync(program.configPath);
  const home = { light: await lightAt(), panel: await panelAt() };
  const shown = await overlays.shown(indicatorTitle);
  await overlays.pull(indicatorTitle, [shown.x + 17, shown.y + 17], -60, 50);
  await overlays.release();
  await program.logged("falha ao salvar posição do Indicador após arraste");
  await expect.poll(lightAt, { timeout: 2000 }).toEqual(home.light);
  await program.logged("botão do mouse solto no Indicador", 2);
  await overlays.pull(hudTitle, await overlays.button("drag"), 80, -40);
  await overlays.release();
  await program.logged("falha ao salvar posição do HUD após arraste");
  await expect.poll(panelAt, { timeout: 2000 }).toEqual(home.panel);
  await sleep(500);
  expect({ light: await lightAt(), panel: await panelAt() }).toEqual(home);
  await desktop.screenshot("overlays-back-after-failed-saves", game.client);
});
