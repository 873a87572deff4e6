import { afterEach, expect, test, vi } from "vitest";
import { configWith } from "../../../tests/ui/fixtures";
import type { Config, GuestPosition15, Trio15Profile } from "../../bridge/config";
import { type Edit, patch } from "../../draft/edits";
import {
  createProfile,
  currentProfile,
  deleteProfile,
  duplicateProfile,
  editProfile,
  selectProfile,
} from "./profiles";
import { readinessAction } from "./readiness_action";
import { describeRotationSequence, setSupports, supportFlags } from "./sequence";

afterEach(() => vi.useRealTimers());

const create = createProfile("rotation_222");
const current = (config: Config) => currentProfile(config, "rotation_222")!;
const duplicate: Edit = (draft) => duplicateProfile("rotation_222", current(draft))(draft);
const names = (config: Config) => config.rotations.profiles_222.map(({ name }) => name);
const deleteAt =
  (index: number): Edit =>
  (draft) =>
    deleteProfile("rotation_222", draft.rotations.profiles_222[index]!.id)(draft);

test("profiles that are made in the same millisecond get different ids", () => {
  vi.useFakeTimers({ now: 1000 });
  const config = configWith(create, create, deleteAt(0), create, duplicate, duplicate);

  expect(config.rotations.profiles_222.map(({ id, name }) => [id, name])).toEqual([
    ["perfil-222-1000-2", "Time 2-2-2 #2"],
    ["perfil-222-1001-2", "Time 2-2-2 #2"],
    ["perfil-222-1000", "Time 2-2-2 #2 (cópia)"],
    ["perfil-222-1001", "Time 2-2-2 #2 (cópia) (cópia)"],
  ]);
  expect(config.rotations.active_profile_222).toBe("perfil-222-1001");
});

test("of two profiles that a file gave one id, only the shown one is edited or deleted", () => {
  const sameId = patch("rotations", ({ profiles_222 }) => ({
    profiles_222: profiles_222.map((profile) => ({ ...profile, id: "x" })),
  }));
  const config = configWith(
    create,
    create,
    sameId,
    editProfile("rotation_222", "x", (profile) => ({ ...profile, name: "Meu time" })),
  );
  expect(names(config)).toEqual(["Meu time", "Time 2-2-2 #2"]);
  expect(names(deleteAt(0)(config))).toEqual(["Time 2-2-2 #2"]);
});

test.each<[string, Edit[], string]>([
  ["another one is deleted", [deleteAt(0)], "Time 2-2-2 #3"],
  ["the chosen one is deleted", [deleteAt(2)], "Time 2-2-2 #1"],
  ["the chosen id names nothing", [selectProfile("rotation_222", "gone")], "Time 2-2-2 #1"],
])("the right profile runs when %s", (_, edits, name) => {
  expect(current(configWith(create, create, create, ...edits)).name).toBe(name);
});

function team15(...changes: Partial<Trio15Profile>[]): Edit[] {
  const edit = patch("rotations", ({ profiles_15 }) => ({
    profiles_15: profiles_15.map((team) => ({
      ...team,
      trios: team.trios.map((trio, index) => ({ ...trio, ...changes[index] })),
    })),
  }));
  return [createProfile("rotation_15"), edit];
}

function borrowing(from_position: GuestPosition15, key: string): Partial<Trio15Profile> {
  return { guest_skill: { from_team: 2, from_position, key, cd_ms: 1, in_auto_combo: true } };
}

const AUTO = { part2_auto_combo: true };

test.each<[Edit[], string[]]>([
  [[], ["Skills da Parte 2"]],
  [team15(AUTO, borrowing("opener", " ")), ["Skills da Parte 2 ou Auto Combo"]],
  [team15(AUTO, AUTO), ["Combo da Parte 2 (Auto Combo)"]],
  [team15(borrowing("middle", "F")), ["Skill Emprestada (Parte 1)", "Skills da Parte 2"]],
  [team15({}, borrowing("finisher", "F")), ["Skills da Parte 2", "Skill Emprestada (Parte 2)"]],
])("the 1,5 sequence follows the profile (%#)", (edits, labels) => {
  const steps = describeRotationSequence(configWith(...edits), "rotation_15").flatMap((block) => block.steps);
  expect(steps.map(({ label }) => label).filter((label) => /Parte 2|Emprestada/.test(label))).toEqual(labels);
});

test.each([
  ["rotation_222", "rotation_15"],
  ["rotation_15", "rotation_222"],
] as const)("every support of %s has one switch, which leaves %s alone", (mode, other) => {
  const steps = describeRotationSequence(configWith(), mode).flatMap((block) => block.steps);
  const switches = steps.filter(({ kind }) => kind === "toggle");
  const config = configWith(...switches.map(({ supportKey }) => setSupports(mode, [supportKey!], false)));

  expect(Object.values(supportFlags(config, mode))).toEqual(switches.map(() => false));
  expect(Object.values(supportFlags(config, other))).not.toContain(false);
});

const NO_TRIGGER =
  "Configure Próxima Ação no controle (Controle → Rotação 1,5) ou atalho no mouse/teclado (Comandos → Chamadas & Atalhos).";

test.each([
  ["Nenhum perfil de time criado na aba Rotação 1,5 → Perfis.", true, "perfis"],
  ["Configure a tecla Combo (Auto Combo) em Comandos → Ações (usada na Rotação 1,5).", true, "acoes"],
  [NO_TRIGGER, true, "rotation_15"],
  [NO_TRIGGER, false, "chamadas"],
])("'%s' (controller on: %s) leads to %s", (detail, controllerEnabled, place) => {
  const open = vi.fn();
  const links = { onOpenProfiles: () => open("perfis"), onOpenCommands: open, onOpenGamepad: open };
  readinessAction(
    "rotation_15",
    { ready: false, issues: [{ summary: "", detail }] },
    controllerEnabled,
    links,
  ).onAction();
  expect(open.mock.calls).toEqual([[place]]);
});
