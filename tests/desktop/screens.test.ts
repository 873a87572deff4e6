// The screens Comandos, Controle, Recursos and the two rotations, used as a player would.
import { readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import type { Locator } from "playwright-core";
import { expect, test } from "vitest";

import { built } from "./support/desktop.ts";
import { Overlays } from "./support/overlays.ts";
import { Pad } from "./support/pad.ts";
import { gameTitle, type PracticeWindow } from "./support/practice_window.ts";
import { targetsGame } from "./support/program.ts";
import { openSettings } from "./support/settings.ts";
import { SettingsPage } from "./support/settings_page.ts";
import { Stage } from "./support/stage.ts";
import { settingsTitle } from "./support/webview.ts";

const stage = new Stage();

const pressedGreen = "#4ade80";

const readyToRotate = `${targetsGame}
[utility_keys]
combo_key = "E"

[bindings.hotkeys]
primary_action = "F1"

[fine_tuning]
team_switch_debounce_ms = 0
sleep_after_tank_combo_ms = 100
sleep_after_combo_ms = 100
sleep_after_switch_ms = 100
hoenn15_sleep_after_part1_ms = 100
hoenn15_sleep_after_part2_ms = 100
hoenn15_guest_sleep_after_ms = 100
`;

async function start(config?: string) {
  // Beside the settings window, which Wine would hand an injected click even while the game covers it.
  const game = await stage.openWindow(gameTitle, { x: 930, y: 60, width: 960, height: 720 });
  const { view } = await openSettings(stage, { config });
  const settings = new SettingsPage(view);
  return { game, settings, page: settings.page };
}

/** Clicks the key field inside `row` and types a key into it. */
async function setKey(row: Locator, key: string): Promise<void> {
  await row.getByTitle(/pressione a/).click();
  await row.page().keyboard.press(key);
}

/** Clicks the shortcut field inside `row` and waits until the host's hooks listen. */
async function startCapture(settings: SettingsPage, row: Locator): Promise<void> {
  const requests = () => settings.view.commands.filter((name) => name === "start_hotkey_capture").length;
  const before = requests();
  await row.getByRole("button").first().click();
  await expect.poll(requests).toBe(before + 1);
  // The host answers in order, so by now it has handled the request.
  await settings.saved();
}

/** Gives the game the focus, and waits until the program knows. */
async function goToGame(settings: SettingsPage, game: PracticeWindow): Promise<void> {
  await game.focus();
  await expect
    .poll(() => settings.view.invoke("get_runtime_status"))
    .toMatchObject({ target_status: "focused" });
}

/** Opens the film with `button`, clicks these points of the game, and waits for the settings to come back. */
async function mark(button: Locator, game: PracticeWindow, ...points: [number, number][]): Promise<void> {
  const overlays = new Overlays(stage.desktop);
  await button.click();
  await overlays.film();
  for (const [x, y] of points) await stage.desktop.click(game.client.x + x, game.client.y + y);
  await expect.poll(() => overlays.zOrder()).toContain(`${settingsTitle}*`);
}

async function expectText(locator: Locator, text: string | RegExp): Promise<void> {
  await expect.poll(() => locator.innerText()).toMatch(text);
}

test("a new user sets the keys, captures shortcuts and plays the combo, by the page alone", async () => {
  const { game, settings, page } = await start();
  await settings
    .field("Escolher janela aberta")
    .selectOption({ label: "PokeAlliance (practice_window.exe)" });

  await settings.open("Comandos");
  // The chord comes last: a key after it would give up if a busy machine were late in releasing it.
  const keys = { Pokestop: "q", Medicine: "m", Combo: "Control+e", Buff: "Control+s", Revive: "Escape" };
  for (const [action, key] of Object.entries(keys)) await setKey(settings.row(action), key);
  await settings.button("Sem tecla", settings.row("Revive")).waitFor();
  await settings.button("Limpar tecla de Buff").waitFor();
  expect(settings.view.commands, "a captured Ctrl+S saves nothing").not.toContain("save_config");

  await settings.tab("Chamadas & Atalhos").click();
  const [primary, lure] = [settings.row("Ação Principal"), settings.row("Alternar Lure")];
  await startCapture(settings, primary);
  await stage.desktop.press("m");
  await expectText(primary.getByRole("alert"), "M não pode ser atalho: o jogo já usa em Medicine");
  for (const row of [primary, lure]) {
    await startCapture(settings, row);
    await stage.desktop.press("F1");
    await settings.button("F1", row).waitFor();
  }
  await primary.getByText("Conflito: mesmo atalho de Alternar Lure.").waitFor();
  await startCapture(settings, lure);
  await stage.desktop.click(game.client.x + 500, game.client.y + 400, "x1");
  await settings.button("XButton1", lure).waitFor();
  await settings.photograph("chamadas");

  // A capture that outlived its tab would swallow the next key, which is the combo's.
  // The tab gets a click without a press, as from a screen reader: a press would end the capture by itself.
  await startCapture(settings, settings.row("Guild Daily"));
  await settings.tab("Movimento").dispatchEvent("click");
  const { bindings } = await settings.save();
  expect(bindings.hotkeys).toEqual({ primary_action: "F1", lure_toggle: "XButton1" });

  await goToGame(settings, game);
  await stage.desktop.press("F1");
  await expect.poll(() => game.saw()).toBe("Q, M, Ctrl, E");
  await expect.poll(() => game.held()).toEqual([]);

  await settings.open("Combo Simples");
  expect(await page.getByText("ainda não está configurado").count()).toBe(0);
});

/** Presses the shortcut once for each step, and follows it in the game and on the live panel. */
async function playRotation(
  settings: SettingsPage,
  game: PracticeWindow,
  steps: [phase: string, keys: string][],
) {
  await goToGame(settings, game);
  for (const [phase, keys] of steps) {
    await expectText(settings.group("Fase Atual"), phase);
    await expectText(settings.group("Indicador"), "Verde · Pronto");
    game.clear();
    await stage.desktop.press("F1");
    await expect.poll(() => game.saw(), { message: phase }).toBe(keys);
  }
}

test("a 2-2-2 team is created, activated and played, and the live panel follows", async () => {
  const { game, settings, page } = await start(readyToRotate);
  await settings.open("Rotação 2-2-2");
  await settings.photograph("222-sem-perfil");
  await settings.button("+ Criar primeiro perfil").click();
  await settings.tab("Ao vivo").click();
  await page.getByText("Perfil 'Time 2-2-2 #1' possui dupla com cooldown (ms) zerado.").waitFor();
  await settings.button("Abrir Perfis").click();

  await settings.button("SR", settings.group("Secundário (Slot 4)")).click();
  expect(await settings.field("Cooldown").nth(3).inputValue()).toBe("45000");
  await settings.button(/^Troca rápida/).click();
  await settings.photograph("222-perfis");
  for (const cooldown of await settings.field("Cooldown").all()) await cooldown.fill("1000");
  await settings.tab("Sequência").click();
  await settings.field("Pokestop (antes do Combo)").uncheck();
  await page.getByText("4/5 apoios ativos").waitFor();
  await settings.photograph("222-sequencia");
  expect((await settings.save()).rotations.support_222.combo_pokestop).toBe(false);

  await settings.tab("Ao vivo").click();
  await settings.button("Ativar Rotação 2-2-2").click();
  await settings.expectStatus("Modo alterado para Rotação 2-2-2.");
  await playRotation(settings, game, [
    ["T1 · 1º Combo", "E, 2, E"],
    ["T1 · Trocar Time", "3"],
    ["T2 · Combar", "E, 4, E"],
    ["T2 · Trocar Time", "5"],
    ["T3 · Combar", "E, 6, E"],
    ["T3 · Trocar Time", "1"],
    ["T1 · Combar", "E, 2, E"],
  ]);
  await expectText(page.getByRole("row").nth(1), /^#1\s+\d+ms\s+\d+ms\s+[+-]\d+ms\s+\d+\.\d%\s+\d+ms$/);
  await settings.photograph("222-ao-vivo");

  await settings.button("↻ Reiniciar Rotação").click();
  await expectText(settings.group("Fase Atual"), "T1 · 1º Combo");
  expect(await page.getByRole("row").count()).toBe(0);
});

test("a 1,5 team with a borrowed skill is created, activated and played, and the live panel follows", async () => {
  const { game, settings, page } = await start(readyToRotate);
  await settings.open("Rotação 1,5", "Perfis");
  await settings.photograph("15-sem-perfil");
  await settings.button("+ Criar primeiro perfil 1,5").click();

  const parts = await settings.group(/^Parte \d/).all();
  for (const [index, part] of parts.entries()) {
    await settings.button("+ Skill", part).click();
    await setKey(part, "zxcv"[index]!);
  }
  await settings.field("Ativar Skill Emprestada no Trio 1").check();
  await setKey(settings.group("Skill Emprestada (do Time 2)"), "g");
  await settings.field("Dono (Time 2)").selectOption("Finalizador (Pos. 3)");
  await settings.field("Usar Auto Combo na Parte 2 do Trio 2").check();
  await settings.photograph("15-perfis");
  for (const cooldown of await page.getByLabel(/^Cooldown/).all()) await cooldown.fill("1000");
  await settings.tab("Sequência").click();
  await settings.photograph("15-sequencia");
  await settings.save();

  await settings.tab("Ao vivo").click();
  await settings.button("Ativar Rotação 1,5").click();
  await settings.expectStatus("Modo alterado para Rotação 1,5.");
  await playRotation(settings, game, [
    ["T1 · 1º Combo", "E, 2, Z"],
    ["T1 · Parte 2", "X, 6, G, 3, E"],
    ["T1 · Trocar Time", "4"],
    ["T2 · Parte 1", "E, 5, C"],
    ["T2 · Parte 2", "E, 6, E"],
  ]);
  await settings.photograph("15-ao-vivo");

  await settings.open("Rotação 2-2-2");
  expect(await settings.group("Fase Atual").count(), "the other rotation's telemetry").toBe(0);
  await settings.open("Rotação 1,5");
  await settings.button("Voltar p/ Simples").click();
  await settings.group("Fase Atual").waitFor({ state: "detached" });
});

test("a composite with a point from the film is bound on the diagram, which lights up with the pad", async () => {
  const pad = new Pad(stage.desktop);
  const { game, settings, page } = await start(targetsGame);
  const steps = page.getByRole("main").getByRole("listitem");

  await settings.open("Comandos", "Compostas");
  await settings.button("+ Nova Composta").click();
  await settings.type("Nome da composta", "Buff e troca");
  for (const item of ["Slot #2", "Tecla direta (ex.: Alt+R)"]) {
    await settings.button("+ Tecla / Ação").click();
    await settings.button(item).click();
  }
  await setKey(steps.nth(1), "k");
  await settings.button("Mover para cima", steps.nth(1)).click();
  await settings.button("+ Esperar").click();
  await settings.button("+ Mouse").click();
  await settings.field("Clique dir.").check();
  await mark(settings.button("Marcar ponto"), game, [640, 480]);
  await steps.getByText("X 640 · Y 480").waitFor();
  await settings.photograph("compostas");

  await settings.open("Controle");
  const hotspot = (name: string) => page.getByRole("button", { name: `${name} · ` });
  const picker = page.getByRole("dialog");
  await hotspot("Ombro Esquerdo (LB)").press("Enter");
  await page.keyboard.press("Escape");
  expect(await page.locator(":focus").getAttribute("aria-label")).toBe("Ombro Esquerdo (LB) · Sem ação");
  await hotspot("Botão Y").click();
  await page.keyboard.type("composta");
  await hotspot("Botão B").click();
  await settings.button("Buff e troca (4 passos)", picker).click();
  await settings.button("B → Buff e troca").click();
  await settings.photograph("controle-escolha");
  await settings.button("Fechar", picker).click();
  await settings.save();

  await goToGame(settings, game);
  const lit = () => page.locator(`[data-gamepad-hotspot][stroke="${pressedGreen}"] title`).allTextContents();
  pad.set({ buttons: ["B"], rx: 32767, lt: 255 });
  await expect
    .poll(lit)
    .toEqual([
      "Gatilho Esquerdo (LT) — Sem ação",
      "Analógico Dir. · Direita (→) — Sem ação",
      "Botão B — Buff e troca",
    ]);
  await expect.poll(() => game.saw()).toBe("K, 2, right 640,480");
  await settings.photograph("controle");
  pad.set(null);
  await expect.poll(lit).toEqual([]);

  await game.move({ width: 800 });
  await settings.open("Comandos", "Compostas");
  await steps.getByText("X 640 · Y 480 (recalibrar)").waitFor();
});

test("the screen and the guild daily are calibrated from Recursos, and the daily clicks its points", async () => {
  const { game, settings, page } = await start(`${targetsGame}[bindings.hotkeys]\nguild_daily = "F2"\n`);
  const screen = settings.card("Calibração do Personagem e Tile");
  await settings.open("Recursos");
  await mark(settings.button("Calibrar Personagem e Tile"), game, [500, 400], [560, 400]);
  await expectText(screen, /Pronto.*X 470 · Y 370.*60 px.*960 × 720/s);
  await settings.photograph("lure");

  await settings.tab("Guild Daily").click();
  await settings.button("Calibrar Confirmar").click();
  await settings.expectStatus("Calibre primeiro o botão Renovar (1/2)");
  await mark(settings.button("Calibrar Renovar"), game, [300, 500]);
  await settings.tab("Guild Daily 1/2").waitFor();
  await mark(settings.button("Calibrar Confirmar"), game, [700, 600]);
  await expectText(settings.card("Calibração da Guild Daily"), /Pronto.*X 300 · Y 500.*X 700 · Y 600/s);
  await settings.photograph("daily");

  await goToGame(settings, game);
  await stage.desktop.press("F2");
  await expect.poll(() => game.saw()).toBe("left 300,500, left 700,600");

  await game.move({ width: 800 });
  await page.getByRole("main").getByText("Recalibrar", { exact: true }).waitFor();
  await settings.button("Limpar calibração").click();
  await settings.confirm("Limpar Guild Daily");
  const { guild_daily, calibration } = await settings.save();
  expect([guild_daily.client_size.width, calibration.client_size.width]).toEqual([0, 960]);

  await game.close();
  await settings.tab("Lure & Mira").click();
  await settings.button("Conferir janela-alvo").waitFor();
  expect(await settings.button("Calibrar Personagem e Tile").isDisabled()).toBe(true);
});

test("whatever is typed key by key leaves a draft that the host can read and save", async () => {
  const { settings, page } = await start(`
[utility_keys]
custom_actions = [{ name = "Food", key = "F" }]

[bindings.global_actions]
A = { kind = "catalog_action", action_name = "Food" }
B = { kind = "catalog_action", action_name = "Buff" }
`);
  await settings.open("Comandos");
  await setKey(settings.row("Pokestop"), "Control+Alt+Shift+PageDown");
  await settings.type("Nome da ação", "Buff");
  await page.getByText("Nome reservado para ação padrão fixa.").waitFor();
  await settings.photograph("acoes");
  await settings.button("Salvar e aplicar").click();
  await settings.expectStatus("'Buff'");
  await page.reload();
  await settings.open("Comandos");
  await settings.field("Nome da ação").press("End");
  await page.keyboard.type(" 2");

  await settings.tab("Movimento").click();
  await setKey(settings.group("↑ Cima"), "Control+i");
  await settings.button("Tecla inválida...").waitFor();
  await page.keyboard.press("ArrowUp");
  await settings.photograph("movimento");

  await settings.tab("Compostas").click();
  await settings.button("+ Nova Composta").click();
  await settings.button("+ Esperar").click();
  for (const [typed, stored] of Object.entries({ "70000": 60000, "0": 1, "-": 100 })) {
    await settings.type("Tempo de espera", typed);
    await page.getByText(`⏱ ${stored}ms`).waitFor();
  }
  // The arrows stop at the least wait that is stored.
  for (let press = 0; press < 3; press++) await settings.field("Tempo de espera").press("ArrowDown");
  expect(await settings.field("Tempo de espera").inputValue()).toBe("1");
  await page.getByText("⏱ 1ms").waitFor();

  await settings.open("Recursos");
  await settings.type("Repetição do Lure", "200");
  // The other two are clamped as they are typed, where the lure's repetition waits for the field to be left.
  await settings.type("Pausa após usar o mouse", "9999");
  expect(await settings.field("Pausa após usar o mouse").inputValue()).toBe("5000");
  await settings.type("Pausa após usar o mouse", "12.7");
  await settings.tab("Guild Daily").click();
  await settings.type("Espera entre Renovar e Confirmar (ms)", "9999");
  expect(await settings.field("Espera entre Renovar e Confirmar (ms)").inputValue()).toBe("5000");
  await settings.tab("Captura").click();
  await setKey(page.getByRole("listitem").filter({ hasText: "Ball Mira 2" }), "Control+Shift+F3");
  await settings.photograph("captura");

  await settings.open("Rotação 2-2-2");
  await settings.button("+ Criar primeiro perfil").click();
  for (const [index, typed] of ["9".repeat(25), "-500", "1500.9"].entries()) {
    await settings.field("Cooldown").nth(index).fill(typed);
  }

  const { bindings, movement_keys, lure, guild_daily, capture, rotations } = await settings.save();
  expect(bindings.global_actions).toMatchObject({ A: { action_name: "Buff 2" }, B: { action_name: "Buff" } });
  expect([movement_keys.up, lure, guild_daily.confirm_delay_ms, capture.mouse_balls]).toEqual([
    "Up",
    expect.objectContaining({ interval_ms: 200, pause_after_action_ms: 12 }),
    5000,
    ["", "Ctrl+Shift+F3", ""],
  ]);
  expect(rotations.profiles_222[0]!.pairs.slice(0, 2)).toMatchObject([
    { tank_cd_ms: Number.MAX_SAFE_INTEGER, secondary_cd_ms: 0 },
    { tank_cd_ms: 1500 },
  ]);
});

test("the page's script stays under 350 KB", () => {
  const assets = built("page/assets");
  const scripts = readdirSync(assets).filter((name) => name.endsWith(".js"));
  expect(scripts).toHaveLength(1);
  expect(statSync(join(assets, scripts[0]!)).size).toBeLessThan(350_000);
});
