import { copyFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";

import { built, windowsPath } from "./support/desktop.ts";
import type { PracticeWindow } from "./support/practice_window.ts";
import { comboConfig, type Program } from "./support/program.ts";
import { openSettings, startWithWebView } from "./support/settings.ts";
import { Stage } from "./support/stage.ts";
import { clickTrayIcon } from "./support/tray.ts";
import { until } from "./support/wait.ts";
import { runtimeFolder, runtimeKey, settingsTitle } from "./support/webview.ts";
import { pageOrigin } from "./support/webview_page.ts";

const stage = new Stage();

const rendererExited = 1;
const gpuExited = 6;

async function expectHotkeyToWork(game: PracticeWindow): Promise<void> {
  // A rebuilt window may take the focus between these two steps.
  await until("the combo", async () => {
    await game.focus();
    game.clear();
    await stage.desktop.press("F1");
    return until("its keys", () => game.saw().includes("Q"), 3000).catch(() => false);
  });
}

function events(program: Program): string[] {
  return [...program.output.matchAll(/event=SETTINGS_(\w+)/g)]
    .map(([, code]) => code!)
    .filter((code) => code !== "READY");
}

test("the first use shows the page in a window that takes the real mouse and keyboard", async () => {
  const { desktop } = stage;
  const { program, view, page } = await openSettings(stage, {
    behaviour: { vouched: true, mirrored: true },
    env: {
      WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS: "--remote-debugging-port=9222",
      TREVALE_INITIAL_TAB: "advanced",
    },
  });
  expect(page.url()).toBe(`${pageOrigin}/index.html`);
  expect(view.options).toMatchObject({
    browserArguments: "--disable-gpu --disable-gpu-compositing",
    userDataDir: windowsPath(join(program.dataDir, "webview2")),
  });
  expect(view.properties).toMatchObject({
    size: { width: 900, height: 630 },
    background: [255, 8, 12, 21],
    devTools: false,
    hostObjects: false,
  });

  const window = await desktop.window(settingsTitle);
  const area = await desktop.geometry(window);
  const field = page.getByLabel("Título da janela");
  const box = (await field.boundingBox())!;
  await desktop.click(Math.round(area.x + box.x + 20), Math.round(area.y + box.y + 10));
  await expect.poll(() => field.evaluate((input) => input === document.activeElement)).toBe(true);
  // Alt alone must not open the window's menu, which would take the next keys.
  await desktop.press("alt", "j", "o", "g", "o");
  await expect.poll(() => field.inputValue()).toBe("jogo");
  await desktop.press("ctrl+s");
  await expect.poll(() => program.savedConfig()).toContain('title = "jogo"');

  await desktop.xdotool("windowsize", window, 1000, 700);
  await expect.poll(() => page.viewportSize()).toEqual({ width: 1000, height: 700 });
  expect(view.errors).toEqual([]);
  expect(await program.quit()).toBe(0);
});

test("on a scaled screen the window grows with it", async () => {
  const setDpi = (dpi: number) => {
    const value = ["/v", "LogPixels", "/t", "REG_DWORD", "/d", dpi];
    return stage.desktop.run("wine", "reg", "add", String.raw`HKCU\Control Panel\Desktop`, ...value, "/f");
  };
  await setDpi(192);
  stage.defer(() => setDpi(96));
  await openSettings(stage);

  const { width } = await stage.desktop.geometry(await stage.desktop.window(settingsTitle));
  expect(width).toBe(2 * 900);
});

test("the page cannot run injected code, reach the network or leave its origin", async () => {
  const { view, page } = await openSettings(stage);
  const blocked = await page.evaluate(async () => {
    const directives: string[] = [];
    document.addEventListener("securitypolicyviolation", (event) =>
      directives.push(event.effectiveDirective),
    );
    document.body.append(
      Object.assign(document.createElement("script"), { text: "document.title = 'injected'" }),
      // The nonce of the page's own style element switches 'unsafe-inline' off.
      Object.assign(document.createElement("style"), { textContent: "body { display: none }" }),
    );
    await fetch("https://example.invalid/").catch(() => {});
    while (directives.length < 3) await new Promise(requestAnimationFrame);
    return directives.sort();
  });
  expect(blocked).toEqual(["connect-src", "script-src-elem", "style-src-elem"]);

  const popup = page.waitForEvent("popup");
  await page.evaluate("window.open('about:blank'), undefined");
  const opened = await popup;
  await expect.poll(() => opened.isClosed()).toBe(true);
  await expect(page.goto("https://example.invalid/")).rejects.toThrow("ERR_ABORTED");
  expect(await page.title()).toBe(settingsTitle);
  expect(view.escaped).toEqual([]);
  const denied = 2;
  expect(await view.askPermission()).toBe(denied);
});

test("foreign and malformed messages get an error and change nothing", async () => {
  const { program, view } = await openSettings(stage);
  const saved = program.savedConfig();
  const mode = { mode: "rotation_222" };

  await expect(view.invoke("set_active_mode", mode, "https://example.invalid/")).rejects.toThrow(
    "Command set_active_mode not allowed by ACL",
  );
  await expect(view.invoke("plugin:updater|install")).rejects.toThrow("not allowed by ACL");
  await expect(view.invoke("plugin:window|title")).rejects.toThrow("is not available");
  await expect(view.invoke("ação 🎮")).rejects.toThrow("Command ação 🎮 not found");
  for (const message of [
    '"set_active_mode"',
    "[",
    JSON.stringify({ command: "set_active_mode", args: mode }),
  ]) {
    expect(await view.exchange(message, null)).toMatchObject({
      ok: false,
      error: expect.stringContaining("Malformed"),
    });
  }
  expect(await view.invoke("get_config_revision")).toMatchObject({ revision: 0 });
  expect(program.savedConfig()).toBe(saved);
});

test("a page that never shows is rebuilt twice while the hotkey goes on working", async () => {
  const game = await stage.openWindow();
  const { program, runtime } = await startWithWebView(stage, {
    config: comboConfig(),
    behaviour: { blank: true },
  });
  await clickTrayIcon(stage.desktop);
  await program.logged("SETTINGS_TIMEOUT");
  await expectHotkeyToWork(game);
  await program.logged("SETTINGS_FAILED");
  expect(events(program)).toEqual(["TIMEOUT", "TIMEOUT", "FAILED"]);
  expect(runtime.views.map((view) => view.closed)).toEqual([true, true, false]);
  expect(await stage.desktop.windows(settingsTitle)).toEqual([]);

  runtime.behaviour = { vouched: true };
  await clickTrayIcon(stage.desktop);
  await runtime.drawnView(4);
  await stage.desktop.window(settingsTitle);
});

test("a stopped heartbeat and a process failure rebuild the window, twice at most", async () => {
  const game = await stage.openWindow();
  const { program, runtime, view } = await openSettings(stage, { config: comboConfig() });
  await stage.desktop.xdotool("windowactivate", "--sync", await stage.desktop.window(settingsTitle));
  view.freeze();
  await program.logged("SETTINGS_CRASHED");
  await expectHotkeyToWork(game);

  // Opening the window starts the count again.
  const rebuilt = await runtime.drawnView(2);
  await game.focus();
  rebuilt.properties.focused = false;
  await clickTrayIcon(stage.desktop);
  await expect.poll(() => rebuilt.properties.focused).toBe(true);
  await rebuilt.failProcess(gpuExited);
  for (const generation of [2, 3, 4]) {
    await program.logged(`aberta sob demanda generation=${generation}`);
    await runtime.views[generation - 1]!.failProcess(rendererExited);
  }
  await program.logged("SETTINGS_FAILED generation=4 reason=render_process_exited");
  await expectHotkeyToWork(game);
  expect(runtime.views.map((each) => each.closed)).toEqual([true, true, true, false]);
});

test("without a working WebView2 the program goes on, and a loader beside it is used", async () => {
  const { desktop } = stage;
  const game = await stage.openWindow();
  const folder = desktop.folder("programa");
  const executable = join(folder, "trevale.exe");
  copyFileSync(built("trevale.exe"), executable);
  const { program, runtime } = await startWithWebView(stage, { config: comboConfig(), executable });
  const failure = "falha ao criar janela de Configurações sob demanda";

  await desktop.run("wine", "reg", "delete", runtimeKey, "/f", "/reg:32");
  await clickTrayIcon(desktop);
  expect(await program.logged(failure)).toContain("não está instalado");
  await expectHotkeyToWork(game);

  copyFileSync(
    join(runtimeFolder, "EBWebView/x64/EmbeddedBrowserWebView.dll"),
    join(folder, "WebView2Loader.dll"),
  );
  const dataFolderInUse = 0x8007139f;
  runtime.behaviour = { failure: dataFolderInUse };
  await clickTrayIcon(desktop);
  expect(await program.logged(failure, 2)).toContain("CreateCoreWebView2Controller");

  runtime.behaviour = { vouched: true };
  await clickTrayIcon(desktop);
  expect((await runtime.drawnView()).options.entry).toBe("loader");
});
