// The program is killed again and again while it saves as fast as it can.
import { readdirSync } from "node:fs";

import { expect, test } from "vitest";

import type { Config } from "../../ui/bridge/config.ts";
import type { ConfigSnapshot } from "../../ui/bridge/results.ts";
import { Stage } from "../desktop/support/stage.ts";
import { sleep, until } from "../desktop/support/wait.ts";
import { WebViewRuntime } from "../desktop/support/webview.ts";
import type { WebView } from "../desktop/support/webview_page.ts";

const kills = Number(process.env.SOAK_KILLS ?? 200);

const stage = new Stage();

/** Marked near both ends of the file, so that a mix of two saves equals neither. */
function numbered(config: Config, number: number): Config {
  const marked = structuredClone(config);
  marked.general.deadzone_move = 1000 + (number % 20_000);
  marked.fine_tuning.sleep_after_combo_ms = 1000 + (number % 4000);
  return marked;
}

test("the file always loads, as the old or the new configuration", { timeout: kills * 30_000 }, async () => {
  const runtime = await WebViewRuntime.install(stage.desktop);
  runtime.behaviour = { blank: true, vouched: true };
  stage.defer(() => runtime.stop());
  const dataDir = stage.desktop.folder();
  let saves = 0;
  let confirmed: Config | undefined;
  let underWay: Config | undefined;

  // Ends by waiting for ever on the answer that the kill cut off.
  async function keepSaving(view: WebView): Promise<void> {
    for (;;) {
      underWay = numbered(confirmed!, ++saves);
      confirmed = (await view.invoke<ConfigSnapshot>("save_config", { config: underWay })).config;
    }
  }

  for (let run = 0; run <= kills; run++) {
    // With no game chosen, the settings open by themselves.
    const program = await stage.start({ dataDir, env: runtime.environment });
    await program.logged("SETTINGS_READY");
    const view = runtime.views.at(-1)!;
    const { config } = await view.invoke<ConfigSnapshot>("get_config_revision");
    expect(program.records("CONFIG_INVALID")).toEqual([]);
    if (confirmed) expect([confirmed, underWay]).toContainEqual(config);
    if (run === kills) break;

    confirmed = config;
    void keepSaving(view);
    await sleep(50 + Math.random() * 100);
    await program.kill();
    // Wine sometimes keeps the socket of a program killed in a blocking read, and the relay never hears
    // the end: the program is gone all the same.
    await until("the connection to end", () => view.closed, 5_000).catch(() => view.close());
  }
  const cutShort = readdirSync(dataDir).filter((name) => name.includes(".tmp.")).length;
  console.log(`${kills} kills in ${saves} saves; ${cutShort} of them fell inside the write itself`);
  expect(saves).toBeGreaterThan(kills);
});
