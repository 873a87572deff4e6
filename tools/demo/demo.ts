// Starts the program beside the practice window, with the sample configuration in a scratch data folder.
import { readFileSync } from "node:fs";
import { join } from "node:path";

import { Desktop } from "../../tests/desktop/support/desktop.ts";
import { Overlays } from "../../tests/desktop/support/overlays.ts";
import { gameTitle, PracticeWindow } from "../../tests/desktop/support/practice_window.ts";
import { Program } from "../../tests/desktop/support/program.ts";
import { clickTrayIcon } from "../../tests/desktop/support/tray.ts";
import { sleep, until } from "../../tests/desktop/support/wait.ts";
import { settingsTitle, WebViewRuntime } from "../../tests/desktop/support/webview.ts";

const instructions = `
With the green practice window in front, press
  F1  to play the combo Q, W, E and, three seconds later, R, T; in a rotation, its next action
  F4  to switch between the simple combo and the 2-2-2 rotation
  F5  to restart the rotation
Click the tray icon for the settings. Chromium draws them here, so choose from lists with the arrow keys.
Quit with the panel's last button, the tray icon or Ctrl+C.
`;

async function letThePlayerPlay(program: Program): Promise<void> {
  console.log(instructions);
  await program.exited;
}

async function playUnattended(desktop: Desktop, game: PracticeWindow): Promise<void> {
  console.log("There is no display, so the program runs on a private one. Pressing F1.");
  await new Overlays(desktop).hudPainted();
  await desktop.press("F1");
  await until("the combo", () => game.saw().includes("E"));
  await sleep(1000); // until the practice window lists the keys
  const screenshot = await desktop.screenshot("run");
  await until("the post-combo", () => game.saw().includes("T") && game.held().length === 0);

  console.log("The practice window received:");
  const presses = game.inputs.filter((input) => input.down);
  for (const { name, time } of presses) console.log(`  ${name} at ${Math.round(time - presses[0]!.time)} ms`);
  console.log(`Screenshot: ${screenshot}`);
}

async function showSettings(desktop: Desktop, runtime: WebViewRuntime): Promise<void> {
  await clickTrayIcon(desktop);
  await runtime.drawnView();
  const area = await desktop.geometry(await desktop.window(settingsTitle));
  await sleep(2000); // until the page's picture has reached the window
  console.log(`The settings window: ${await desktop.screenshot("run-settings", area)}`);
}

const hasDisplay = Boolean(process.env.DISPLAY);
const desktop = await Desktop.start({ onThisDisplay: hasDisplay });
const runtime = await WebViewRuntime.install(desktop);
runtime.behaviour = { mirrored: true, vouched: true };
try {
  // Wine stacks the panel above everything, so the game keeps it clear of where the settings open.
  const game = await PracticeWindow.open(desktop, gameTitle, { x: 40, y: 60 });
  const config = readFileSync(join(import.meta.dirname, "sample.toml"), "utf8");
  const program = await new Program(desktop, { config, env: runtime.environment }).started();
  await game.focusAfterStart();
  console.log(`Trevale Macro is running. Its data folder is ${program.dataDir}`);
  if (hasDisplay) {
    await letThePlayerPlay(program);
  } else {
    await playUnattended(desktop, game);
    await showSettings(desktop, runtime);
    process.exitCode = (await program.quit()) ?? 1;
  }
} finally {
  await desktop.stop();
  await runtime.stop();
}
