import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";

import type { Config } from "../../ui/bridge/config.ts";
import { configWith } from "../ui/fixtures.ts";
import { screenshotPath, windowsPath } from "./support/desktop.ts";
import { answerFileDialog } from "./support/file_dialog.ts";
import { openSettings, type SettingsOptions } from "./support/settings.ts";
import { SettingsPage } from "./support/settings_page.ts";
import { Stage } from "./support/stage.ts";

const stage = new Stage();

async function startWithPage(options?: SettingsOptions) {
  const { program, view } = await openSettings(stage, options);
  return { program, settings: new SettingsPage(view) };
}

const names = (steps: { name: string }[]) => steps.map((step) => step.name);

test("a new user picks the game, edits the combo and saves it to the file", async () => {
  await stage.openWindow();
  const { program, settings } = await startWithPage();
  const { page } = settings;
  // The fixture is made of the page's own copies of the timing, indicator, rarity and combo defaults.
  expect(await settings.view.invoke<Config>("get_default_config")).toEqual(configWith());
  await page.getByText("○ Aguardando jogo").waitFor();

  await settings.button("Atualizar").click();
  await settings.expectStatus("janela(s) aberta(s) encontrada(s).");
  await settings
    .field("Escolher janela aberta")
    .selectOption({ label: "PokeAlliance (practice_window.exe)" });
  expect(await settings.field("Escolher janela aberta").inputValue()).toBe("");
  expect(await settings.field("Executável do jogo").inputValue()).toMatch(/^Z:\\.*\\practice_window\.exe$/);

  await settings.button("Abrir Combo Simples").click();
  await page.getByText("Nenhuma tecla configurada na sequência principal").waitFor();
  const [main, post] = [settings.card("Sequência principal"), settings.card("Pós-combo agendado")];
  const rows = main.getByRole("listitem");
  await settings.button("+ Adicionar ação", main).click();
  await settings.button(/^Trocar Alvo/, main).click();
  await page.getByText("Nenhuma tecla configurada na sequência principal").waitFor({ state: "detached" });
  await rows.nth(3).getByTitle("Arraste para reordenar").dragTo(rows.nth(0));
  await settings.button("Mover para baixo", rows.nth(1)).click();
  await settings.button("Remover da sequência", rows.nth(3)).click();
  await settings.button("Remover da sequência", post).first().click();
  await settings.type("Atraso do pós-combo", "70000");
  await post.getByText("Após 60000ms").waitFor();

  const { normal_combo } = await settings.save();
  expect(names(normal_combo.immediate_steps)).toEqual(["Trocar Alvo", "Medicine", "Pokestop"]);
  expect(names(normal_combo.post_combo_steps)).toEqual(["FullDef"]);
  await settings.expectStatus("Configuração salva");
  expect(program.savedConfig()).toMatch(/title = "PokeAlliance".*revive_after_ms = 60000/s);
  expect(program.savedConfig()).toMatch(/"Trocar Alvo".*"Tab".*"Medicine".*"Pokestop"/s);

  await settings.open("Geral");
  await page.getByText(/● (Janela em foco|Encontrada)/).waitFor();
});

test("the draft outlasts a refused save, a reload and a change by the host", async () => {
  const { program, settings } = await startWithPage({ config: "[general]\nhud_expanded = true\n" });
  const secondName = settings.field("Nome da raridade").nth(1);
  const before = program.savedConfig();

  await settings.open("Geral", "Raridades");
  await secondName.fill("T1");
  await settings.button("Salvar e aplicar").click();
  await settings.expectStatus("raridade duplicada: 'T1'");
  expect([await secondName.inputValue(), program.savedConfig()]).toEqual(["T1", before]);

  await settings.page.reload();
  await settings.expectStatus("Alterações pendentes");
  await settings.view.invoke("set_active_mode", { mode: "rotation_15" });
  await settings.page.getByRole("button", { name: "Rotação 1,5", pressed: true }).waitFor();
  await settings.tab("Raridades").click();
  expect(await secondName.inputValue()).toBe("T1");

  await secondName.fill("Raro");
  const { general, rotations } = await settings.save();
  expect(names(rotations.rarities)).toEqual(["T1", "Raro", "UR", "Lendário", "Mythic"]);
  expect(general).toMatchObject({ active_mode: "rotation_15", hud_expanded: true });

  await secondName.fill("Engano");
  await settings.button("Descartar").click();
  await settings.confirm("Descartar alterações");
  expect(await secondName.inputValue()).toBe("Raro");

  // A name holds 24 characters as the host counts them, where an emoji is one.
  await secondName.fill("");
  await secondName.pressSequentially("🔥".repeat(25));
  // A full name refuses a key where the caret stands, and a paste brings what fits of it.
  const caret = () => secondName.evaluate((field: HTMLInputElement) => field.selectionStart);
  await secondName.press("Home");
  await secondName.press("ArrowRight");
  await secondName.pressSequentially("x");
  expect([await secondName.inputValue(), await caret()]).toEqual(["🔥".repeat(24), 2]);
  await secondName.press("Shift+ArrowRight");
  await settings.page.keyboard.insertText("ab");
  expect([await secondName.inputValue(), await caret()]).toEqual([`🔥a${"🔥".repeat(22)}`, 3]);
  // A composition runs whole, and keeps what fits of it once it ends.
  const ime = await settings.page.context().newCDPSession(settings.page);
  await secondName.press("Backspace");
  for (const text of ["に", "にほ", "にほん"])
    await ime.send("Input.imeSetComposition", {
      text,
      selectionStart: text.length,
      selectionEnd: text.length,
    });
  await ime.send("Input.insertText", { text: "にほん" });
  expect([await secondName.inputValue(), await caret()]).toEqual([`🔥に${"🔥".repeat(22)}`, 3]);
  expect((await settings.save()).rotations.rarities[1]!.name).toBe(`🔥に${"🔥".repeat(22)}`);
});

test("export, factory defaults and import pass through the draft, here after an unreadable file", async () => {
  const { program, settings } = await startWithPage({ config: "[general\n" });
  const backup = join(stage.desktop.folder(), "backup.toml");
  const alert = settings.page.getByRole("alert").filter({ hasText: "Configuração indisponível" });
  await alert.waitFor();

  await settings.open("Geral", "Teclado");
  await settings.type("Intervalo entre teclas seguidas", "85");
  await settings.tab("Arquivos").click();
  await settings.button("Exportar .toml").click();
  await answerFileDialog(stage.desktop, "Exportar", backup);
  await settings.expectStatus(`Configuração exportada para ${windowsPath(backup)}.`);
  expect(readFileSync(backup, "utf8")).toContain("step_gap_ms = 85");
  await settings.save();
  await alert.waitFor({ state: "detached" });

  await settings.button("Restaurar tudo").click();
  await settings.confirm("Sim, restaurar tudo");
  await settings.expectStatus("Padrões de fábrica carregados.");
  expect(program.savedConfig()).toContain("step_gap_ms = 85");
  expect(await settings.save()).toEqual(configWith());

  await settings.button("Importar .toml").click();
  await answerFileDialog(stage.desktop, "Importar", backup);
  await settings.expectStatus(`Configuração importada de ${windowsPath(backup)}.`);
  expect(await settings.saved()).toEqual(configWith());

  writeFileSync(backup, "[fine_tuning\n");
  await settings.button("Importar .toml").click();
  await answerFileDialog(stage.desktop, "Importar", backup);
  await settings.expectStatus("Erro ao importar: ");
  expect((await settings.save()).fine_tuning.step_gap_ms).toBe(85);
});

test("the warning of a file with a wrong value says which value it is and on which line", async () => {
  const { settings } = await startWithPage({
    config: '[fine_tuning]\nkey_hold_ms = 30\nstep_gap_ms = "rápido"\n',
  });
  const alert = settings.page.getByRole("alert").filter({ hasText: "Configuração indisponível" });
  await alert.waitFor();
  expect(await alert.innerText()).toContain(
    'Falha ao carregar trevale.toml (invalid type: string "rápido", expected u64 for ' +
      "`fine_tuning.step_gap_ms` at line 3). Uma cópia foi guardada como 'trevale.toml.invalido-",
  );
});

test("a title that holds half of a surrogate pair saves, with U+FFFD in place of the half", async () => {
  const { program, settings } = await startWithPage();
  const title = settings.field("Título da janela");

  await settings.open("Geral", "Janela & Início");
  // As a paste of broken text leaves it. The text is made in the page, since the test's own channel to the
  // browser would mend the half on the way.
  await title.evaluate((field: HTMLInputElement) => {
    field.value = `Poke${String.fromCharCode(0xd800)}Alliance`;
    field.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: "insertFromPaste" }));
  });
  expect(await title.evaluate((field: HTMLInputElement) => field.value.charCodeAt(4))).toBe(0xd800);
  expect((await settings.save()).target_window.title).toBe("Poke\ufffdAlliance");
  await settings.expectStatus("Configuração salva");
  expect(program.savedConfig()).toContain('title = "Poke\ufffdAlliance"');
  await settings.page.screenshot({ path: screenshotPath("page-lone-surrogate") });
});

test("number fields take what is typed key by key, and a save settles the one in focus", async () => {
  const { settings } = await startWithPage();

  await settings.open("Geral", "Teclado");
  await settings.type("Tempo segurando cada tecla", "600");
  expect((await settings.save({ byShortcut: true })).fine_tuning.key_hold_ms).toBe(500);
  expect(await settings.page.locator(":focus").inputValue()).toBe("500");

  const laps = "Voltas analisadas pelo Ritmo Adaptativo";
  await settings.open("Avançado", "Cooldown & Ritmo");
  await settings.type("Voltas mínimas para começar a adaptar", "7");
  await settings.type(laps, "30");
  expect((await settings.save()).fine_tuning).toMatchObject({
    adaptive_window_laps: 30,
    adaptive_min_samples: 7,
  });
  await settings.type(laps, "4");
  expect((await settings.save({ byShortcut: true })).fine_tuning).toMatchObject({
    adaptive_window_laps: 4,
    adaptive_min_samples: 4,
  });

  await settings.open("Geral", "HUD & Indicador");
  await settings.type("Posição X", "-120");
  await settings.type("Deslocamento X", "-80");
  // Replacing the 8 passes through "-0".
  for (const key of ["ArrowLeft", "Backspace", "5"]) await settings.page.keyboard.press(key);
  await settings.type("Deslocamento Y", "99999999999999999999999");
  await settings.type("Diâmetro", "50");
  await settings.field("Diâmetro").clear();
  const { general, rotations } = await settings.save();
  expect(general.panel_pos).toEqual({ x: -120, y: 30 });
  expect(rotations.indicator).toMatchObject({ offset_x: -50, offset_y: 2 ** 31 - 1, size_px: 34 });
});

test("tabs, switches, help and confirmations work from the keyboard", async () => {
  const { settings } = await startWithPage();
  const { page } = settings;
  const focused = () => page.locator(":focus").innerText();
  const [tooltip, dialog] = [page.getByRole("tooltip"), page.getByRole("dialog")];

  await settings.open("Avançado", "Motor");
  await page.keyboard.press("ArrowLeft");
  expect([await focused(), await page.getByRole("tab", { selected: true }).innerText()]).toEqual([
    "Cooldown & Ritmo",
    "Cooldown & Ritmo",
  ]);
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("Tab");
  expect(await focused()).toBe("Restaurar padrão");

  await page.keyboard.press("Tab");
  expect(await tooltip.innerText()).toContain("Calcula o momento exato");
  await page.keyboard.press("Tab");
  await tooltip.waitFor({ state: "detached" });
  await page.keyboard.press("Space");
  const rhythm = settings.field("Ativar Ritmo Adaptativo P50");
  expect([await rhythm.isChecked(), await rhythm.isDisabled()]).toEqual([false, true]);

  await settings.button("Ajuda sobre Ritmo Adaptativo").click();
  await page.keyboard.press("Shift+Tab");
  expect(await tooltip.innerText(), "pinned by the click").toContain("Acompanha a duração");
  await page.keyboard.press("Escape");
  await tooltip.waitFor({ state: "detached" });

  for (const dismiss of [() => page.keyboard.press("Escape"), () => page.mouse.click(5, 5)]) {
    await settings.button("Restaurar padrão").press("Enter");
    expect(await focused()).toBe("Cancelar");
    await page.keyboard.press("Control+s");
    await dismiss();
    await dialog.waitFor({ state: "detached" });
    expect(await focused()).toBe("Restaurar padrão");
  }
  expect(settings.view.commands).not.toContain("save_config");
  expect((await settings.save({ byShortcut: true })).rotations).toMatchObject({
    timer_enabled: false,
    adaptive_rhythm_enabled: true,
  });
});

test("every tab of Aplicativo, Geral, Combo Simples and Avançado fits the window at both sizes", async () => {
  const { settings } = await startWithPage();
  const screens = {
    Aplicativo: { conta: undefined },
    Geral: {
      janela: "Janela & Início",
      hud: "HUD & Indicador",
      teclado: "Teclado",
      raridades: "Raridades",
      arquivos: "Arquivos",
    },
    "Combo Simples": { combo: undefined },
    Avançado: { motor: "Motor", esperas: "Esperas", cooldown: "Cooldown & Ritmo" },
  };
  for (const [screen, tabs] of Object.entries(screens)) {
    for (const [name, tab] of Object.entries(tabs)) {
      await settings.open(screen, tab);
      await settings.photograph(name);
    }
  }
});
