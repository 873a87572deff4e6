import { readdirSync, readFileSync, renameSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";

import { gameTitle } from "./support/practice_window.ts";
import { targetsGame } from "./support/program.ts";
import { openSettings } from "./support/settings.ts";
import { SettingsPage } from "./support/settings_page.ts";
import { trigger } from "./support/shortcut.ts";
import { Stage } from "./support/stage.ts";

const stage = new Stage();

// F2 switches between the simple combo and a 2-2-2 team, both ready, and each switch is a save.
const switchesModes = `${targetsGame}
[general]
use_controller = false

[bindings.hotkeys]
primary_action = "F1"
cycle_mode = "F2"

[utility_keys]
combo_key = "E"

[normal_combo]
immediate_steps = [{ name = "Combo", key = "E" }]

[[rotations.profiles_222]]
pairs = [${Array(3).fill("{ tank_cd_ms = 2000, secondary_cd_ms = 2000 }").join(", ")}]
`;

test("a save over a file broken while the program runs keeps the broken text in a copy", async () => {
  const game = await stage.openWindow();
  const program = await stage.start({ config: switchesModes });
  await game.focusAfterStart();

  // Read and written byte for byte: the second text is Latin-1, not UTF-8.
  const broken = ["[general\n# meu texto\n", "# n\xe3o \xe9 UTF-8\n"];
  for (const [index, text] of broken.entries()) {
    writeFileSync(program.configPath, text, "latin1");
    await trigger(stage.desktop, program, game, "F2");
    await program.logged("modo alternado para o próximo modo configurado", index + 1);
  }

  // Two copies of one second differ in a suffix that sorts after the first one's name.
  const copies = readdirSync(program.dataDir)
    .filter((name) => name.startsWith("trevale.toml.invalido-"))
    .sort();
  expect(copies.map((name) => readFileSync(join(program.dataDir, name), "latin1"))).toEqual(broken);
  expect(copies[0]).toMatch(/^trevale\.toml\.invalido-\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d$/);

  const saved = program.savedConfig();
  expect(saved).toContain('active_mode = "simple_combo"');
  expect(saved).toContain(`title = "${gameTitle}"`);
  expect(saved).toContain('cycle_mode = "F2"');
  expect(program.records("falha ao salvar")).toEqual([]);
  expect(await program.quit()).toBe(0);
});

const copiesIn = (folder: string) =>
  readdirSync(folder)
    .filter((name) => name.startsWith("trevale.toml.invalido-"))
    .map((name) => join(folder, name));

// The start runs on the defaults beside a copy, which the player moves back while the program runs. A file
// that is not text makes way for a fresh one; one that is TOML is edited.
test.each([
  {
    kind: "not UTF-8",
    broken: Buffer.from("# n\xe3o \xe9 UTF-8\n[fine_tuning]\nstep_gap_ms = 70\n", "latin1"),
    saved: "composite_actions = []\n\n[general]\n",
  },
  {
    kind: "a wrong value",
    broken: Buffer.from('# meu texto\n[fine_tuning]\nstep_gap_ms = "50"\n'),
    saved: "\n# meu texto\n[fine_tuning]\nstep_gap_ms = 85\n",
  },
])(
  "a settings file put back in place of its copy survives a save, in a copy: $kind",
  async ({ broken, saved }) => {
    const dataDir = stage.desktop.folder("dados do usuário");
    writeFileSync(join(dataDir, "trevale.toml"), broken);
    const { program, view } = await openSettings(stage, { dataDir });
    const settings = new SettingsPage(view);
    const [copy, ...others] = copiesIn(dataDir);
    expect([readFileSync(copy!), others]).toEqual([broken, []]);
    renameSync(copy!, program.configPath);

    await settings.open("Geral", "Teclado");
    await settings.type("Intervalo entre teclas seguidas", "85");
    expect((await settings.save()).fine_tuning.step_gap_ms).toBe(85);

    expect(copiesIn(dataDir).map((name) => readFileSync(name))).toEqual([broken]);
    expect(program.savedConfig()).toContain(saved);
    expect(program.records("falha ao salvar")).toEqual([]);
    expect(await program.quit()).toBe(0);
  },
);
