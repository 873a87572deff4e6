import { existsSync } from "node:fs";
import type { Page } from "playwright-core";

import type { Program, ProgramOptions } from "./program.ts";
import type { Stage } from "./stage.ts";
import { clickTrayIcon } from "./tray.ts";
import { WebViewRuntime } from "./webview.ts";
import type { ViewBehaviour, WebView } from "./webview_page.ts";

export type SettingsOptions = ProgramOptions & {
  /** The route to open, such as "controle/compostas". */
  tab?: string;
  behaviour?: ViewBehaviour;
};

export type Settings = { program: Program; runtime: WebViewRuntime; view: WebView; page: Page };

/** Starts the program on a machine that has WebView2. The test fails if the program misuses it. */
export async function startWithWebView(
  stage: Stage,
  { tab, behaviour = { vouched: true }, ...options }: SettingsOptions = {},
): Promise<Pick<Settings, "program" | "runtime">> {
  const runtime = await WebViewRuntime.install(stage.desktop);
  runtime.behaviour = behaviour;
  stage.defer(() => runtime.stop());
  const route = tab && { TREVALE_ALLOW_WEBVIEW_DEBUG: "1", TREVALE_INITIAL_TAB: tab };
  const program = await stage.start({
    ...options,
    env: { ...runtime.environment, ...route, ...options.env },
  });
  return { program, runtime };
}

/** Starts the program and waits until its settings page has drawn itself. */
export async function openSettings(stage: Stage, options: SettingsOptions = {}): Promise<Settings> {
  const { program, runtime } = await startWithWebView(stage, options);
  // Until a game is chosen the window opens by itself.
  const config = existsSync(program.configPath) ? program.savedConfig() : "";
  if (/^(title|executable_path|class_name) = ["'][^"']/m.test(config)) await clickTrayIcon(stage.desktop);
  const view = await runtime.drawnView();
  return { program, runtime, view, page: view.page };
}
