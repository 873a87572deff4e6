import { expect, test } from "vitest";

import { filmTitle, Overlays } from "./support/overlays.ts";
import { targetsGame } from "./support/program.ts";
import { openSettings } from "./support/settings.ts";
import { Stage } from "./support/stage.ts";
import { settingsTitle } from "./support/webview.ts";

const stage = new Stage();

test("two clicks on the film calibrate the screen; Esc, a right click and quitting store nothing", async () => {
  const { desktop } = stage;
  const overlays = new Overlays(desktop);
  const game = await stage.openWindow();
  // The display is out of the way of the film's text, which the test looks at.
  const config = `${targetsGame}[general]\npanel_pos = { x = 20, y = 600 }\n`;
  const { program, view } = await openSettings(stage, { config });
  const { x, y } = game.client;

  const openFilm = async () => {
    // The settings window comes back after each calibration.
    await expect.poll(() => overlays.zOrder()).toContain(`${settingsTitle}*`);
    await view.invoke("start_calibration", { kind: "screen_and_tile" });
    expect(await overlays.film()).toEqual(game.client);
  };
  // Only a hint pushes the text down to a fourth line.
  const showsHint = async () => {
    const fourthLine = await desktop.screenshot("film-hint", {
      x: x + 30,
      y: y + 96,
      width: 400,
      height: 10,
    });
    return Number(await desktop.run("identify", "-format", "%k", fourthLine)) > 8;
  };

  await openFilm();
  await desktop.click(x + 500, y + 400);
  await expect.poll(showsHint).toBe(false);
  await desktop.click(x + 503, y + 400);
  await expect.poll(showsHint).toBe(true);
  await desktop.screenshot("film", game.client);
  await desktop.click(x + 540, y + 380);
  await program.logged("Tela calibrada: centro (480, 380), tile 40px (1024×768).");
  const calibrated = program.savedConfig();
  expect(calibrated).toContain("tile_size_px = 40");
  expect(calibrated).toMatch(/player_pos[^x]*x = 480[^y]*y = 380/);

  await openFilm();
  await desktop.click(x + 300, y + 300);
  await desktop.press("Escape");
  await program.logged("Calibração cancelada (Esc).");
  await openFilm();
  await desktop.click(x + 300, y + 300, "right");
  await program.logged("Calibração cancelada pelo botão direito.");

  await openFilm();
  expect(await program.quit()).toBe(0);
  await overlays.gone(filmTitle);
  expect(program.savedConfig()).toBe(calibrated);
  expect(game.saw()).toBe("");
});
