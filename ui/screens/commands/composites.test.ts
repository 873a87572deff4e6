import { expect, test } from "vitest";
import { configWith } from "../../../tests/ui/fixtures";
import type { CompositeStep } from "../../bridge/config";
import { editComposite, patch } from "../../draft/edits";
import { setHotkey } from "../../draft/hotkeys";
import { assignAction } from "../controller/mappings";
import { addComposite, compositeNameError, compositeSummary, deleteComposite } from "./composites";
import { conflictText, shortcutRows } from "./shortcut_rows";

const withCustomAction = (name: string) => patch("utility_keys", { custom_actions: [{ name, key: "F" }] });
const named = (id: number, name: string) => editComposite(id, () => ({ name }));

test("a new composite takes the next id and a name that nothing else has", () => {
  const config = configWith(
    withCustomAction("composta 3"),
    addComposite,
    addComposite,
    deleteComposite(1),
    addComposite,
  );
  expect(config.composite_actions.map(({ id, name }) => [id, name])).toEqual([
    [2, "Composta 2"],
    [3, "Composta 4"],
  ]);
});

test("a deleted composite leaves the buttons of every mode, so that its id can be given out again", () => {
  const [first, second] = [1, 2].map((id) => ({ kind: "composite", id }) as const);
  const bound = { A: first, B: second };
  const overrides = patch("bindings", {
    mode_actions: { simple_combo: bound, rotation_222: {}, rotation_15: bound },
  });
  const { bindings } = configWith(
    addComposite,
    addComposite,
    assignAction("simple_combo", "X", second!),
    overrides,
    deleteComposite(2),
  );

  expect(bindings.global_actions).toEqual(configWith().bindings.global_actions);
  expect(bindings.mode_actions).toEqual({
    simple_combo: { A: first },
    rotation_222: {},
    rotation_15: { A: first },
  });
});

test.each([
  [" ", "Informe um nome para a composta."],
  ["buff", "Este nome já existe no catálogo de ações."],
  ["FOOD ", "Este nome já existe no catálogo de ações."],
  [" rota ", "Já existe outra ação composta com este nome."],
  ["Rota 2", null],
])("the composite name '%s' gets its verdict", (name, error) => {
  const config = configWith(
    withCustomAction("Food"),
    addComposite,
    addComposite,
    named(1, name),
    named(2, "Rota"),
  );
  expect(compositeNameError(config.composite_actions[0]!, config)).toBe(error);
});

test("the summary names every kind of step with its current key", () => {
  const client_size = { width: 800, height: 600 };
  const steps: CompositeStep[] = [
    { kind: "catalog", name: "Food" },
    { kind: "catalog", name: "Buff" },
    { kind: "key", key: "Alt+R" },
    { kind: "call_pokemon", slot: 6 },
    { kind: "wait", ms: 300 },
    { kind: "mouse", action: "left_click", point: { x: 0, y: 599 }, client_size },
    { kind: "mouse", action: "move", point: { x: 800, y: 10 }, client_size },
  ];
  expect(compositeSummary(steps, configWith(withCustomAction("Food")))).toBe(
    "Food (F) → Buff (sem tecla) → Alt+R → Chamar #6 (6) → 300 ms → Mouse (0, 599) clique esq. → Mouse (sem ponto) só mover",
  );
});

test("rows that share a shortcut name each other, and rows without one do not", () => {
  const rows = shortcutRows(
    configWith(
      addComposite,
      addComposite,
      named(1, "Pular"),
      named(2, " "),
      setHotkey({ kind: "slot", slot: "primary_action" }, "Ctrl+F1"),
      setHotkey({ kind: "slot", slot: "resync" }, "F1"),
      setHotkey({ kind: "composite", id: 1 }, " ctrl+f1"),
      setHotkey({ kind: "composite", id: 2 }, "Ctrl+F1"),
    ),
  );
  expect(rows.flatMap((row) => conflictText(row, rows) ?? [])).toEqual([
    "Conflito: mesmo atalho de Pular, Composta #2.",
    "Conflito: mesmo atalho de Ação Principal, Composta #2.",
    "Conflito: mesmo atalho de Ação Principal, Pular.",
  ]);
});
