import { expect, test } from "vitest";
import { configWith } from "../../../tests/ui/fixtures";
import { patch } from "../../draft/edits";
import { DEFAULT_POST_COMBO_STEPS } from "../../vocabulary/defaults";
import { addStep, readinessAction, removeStep, restoreSteps } from "./steps";

const draft = configWith(patch("utility_keys", { revive_key: "F5" }));
const revive = { name: "Revive", key: "F5" };

test("added and restored steps carry their catalog keys", () => {
  expect(addStep("Trocar Alvo")([revive], draft)).toEqual([revive, { name: "Trocar Alvo", key: "Tab" }]);
  expect(restoreSteps(DEFAULT_POST_COMBO_STEPS)([], draft)).toEqual([revive, { name: "FullDef", key: "" }]);
});

test("a list holds sixteen steps at most, and the main one keeps its last", () => {
  expect(addStep("Buff")(Array(16).fill(revive), draft)).toHaveLength(16);
  expect(removeStep(0, false)([revive], draft)).toEqual([revive]);
  expect(removeStep(0, true)([revive], draft)).toEqual([]);
});

test.each([
  ["Nenhuma tecla configurada na sequência principal.", true, "commands acoes"],
  ["Nenhum botão no controle nem atalho no mouse/teclado.", true, "gamepad normal"],
  ["Controle desligado e nenhum atalho no mouse/teclado.", false, "commands chamadas"],
])("'%s' (controller on: %s) leads to %s", (detail, controllerEnabled, expected) => {
  let opened = "";
  const link = (screen: string) => (subTab: string) => (opened = `${screen} ${subTab}`);
  const links = {
    onOpenCommands: link("commands"),
    onOpenGamepad: link("gamepad"),
    onOpenGeneral: link("general"),
  };
  readinessAction({ ready: false, issues: [{ summary: "", detail }] }, controllerEnabled, links).onAction();
  expect(opened).toBe(expected);
});
