import { readdirSync } from "node:fs";
import { expect, test } from "vitest";

import { built } from "./support/desktop.ts";
import { targetsGame } from "./support/program.ts";
import { startWithWebView } from "./support/settings.ts";
import { Stage } from "./support/stage.ts";
import { chooseTrayItem, clickMenuItem, clickTrayIcon, openTrayMenu } from "./support/tray.ts";
import { until } from "./support/wait.ts";
import { settingsTitle } from "./support/webview.ts";

const stage = new Stage();

test("a second instance leaves silently, and the exit event ends the first with 0", async () => {
  const first = await stage.start({ config: targetsGame, env: { TREVALE_INITIAL_TAB: "geral" } });

  const second = stage.launch({ env: { TREVALE_INSTANCE_MUTEX: "  " } });
  expect(await second.exited).toBe(0);
  expect(second.output).toBe("");
  expect(readdirSync(second.dataDir)).toEqual([]);

  expect(await first.quit()).toBe(0);
  expect(first.logFiles()).toMatch(
    /iniciado \(nova sessão.*versao=1\.3\.0.*debug vars removidas.*source=smoke-event.*encerradas com segurança/s,
  );
  expect(first.logFiles()).not.toContain("primeiro uso");
});

test("only the exit event of an allowed mutex name is watched", async () => {
  const start = (mutex: string, event: string) =>
    stage.start({ config: targetsGame, env: { TREVALE_INSTANCE_MUTEX: mutex, TREVALE_EXIT_EVENT: event } });

  const refused = [
    await start("Local\\Other", "Local\\Other-Exit"),
    await start("Local\\TrevaleSmoke_a", "Local\\TrevaleSmoke_b-Exit"),
  ];
  for (const program of refused) await program.logged("TREVALE_EXIT_EVENT fora do padrão permitido");

  const allowed = await start("Local\\TrevaleSmoke_b ", " Local\\TrevaleSmoke_b-Exit");
  await stage.desktop.run("wine", built("set_event.exe"), "Local\\TrevaleSmoke_b-Exit");
  expect(await allowed.exited).toBe(0);
  expect(refused.map((program) => program.running)).toEqual([true, true]);
});

test("a mutex that cannot be created is a logged failure", async () => {
  const program = stage.launch({ env: { TREVALE_INSTANCE_MUTEX: "No\\Such\\Namespace" } });
  expect(await program.exited).toBe(1);
  expect(program.logFiles()).toMatch(/falha ao adquirir mutex de instância única.*CreateMutexW/);
});

test("the tray opens the settings, switches the controller and quits", async () => {
  const { desktop } = stage;
  const { program, runtime } = await startWithWebView(stage, {
    config: `[general]\nuse_controller = false\n${targetsGame}`,
  });
  // A picture of the item's text, without the pointer over it.
  const chooseController = async (name: string) => {
    const menu = await openTrayMenu(desktop);
    const item = { x: menu.x, y: menu.y + Math.round(menu.height / 3), width: 100, height: 16 };
    const label = await until("the label to be drawn", async () => {
      const picture = await desktop.screenshot(name, item);
      const [colours, digest] = (await desktop.run("identify", "-format", "%k %#", picture)).split(" ");
      return Number(colours) > 8 && digest;
    });
    await clickMenuItem(desktop, menu, "controller");
    return label;
  };

  const whileOff = await chooseController("tray-controller-off");
  await program.logged("controller_enabled=true");
  const whileOn = await chooseController("tray-controller-on");
  await program.logged("controller_enabled=false");
  expect(whileOn).not.toBe(whileOff);
  expect(runtime.views).toEqual([]);

  await chooseTrayItem(desktop, "settings");
  const view = await runtime.drawnView();
  await view.invoke("toggle_controller_now");
  expect(await chooseController("tray-controller-on")).toBe(whileOn);

  await desktop.closeWindow(settingsTitle);
  await program.logged("janela de Configurações destruída");
  await clickTrayIcon(desktop);
  await runtime.drawnView(2);

  await chooseTrayItem(desktop, "quit");
  expect(await program.exited).toBe(0);
  expect(program.logFiles()).toMatch(/encerramento solicitado source=bandeja/);
});
