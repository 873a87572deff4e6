import { expect, test } from "vitest";
import { configWith } from "../../../tests/ui/fixtures";
import type { ControllerAction } from "../../bridge/config";
import type { LiveGamepadState } from "../../bridge/results";
import { type Edit, editComposite, patch } from "../../draft/edits";
import { addComposite } from "../commands/composites";
import { choiceSections, duplicateHint } from "./action_choices";
import { badgeText, hotspotGlyph } from "./action_looks";
import { RIGHT_STICK } from "./buttons";
import { pressedInputs } from "./hotspot";
import { activeMappings, assignAction, effectiveActions, setStickMoves, stickMoves } from "./mappings";

const CAPTURE: ControllerAction = { kind: "capture" };
const NEXT: ControllerAction = { kind: "next_rotation_action" };
const AT_REST: LiveGamepadState = {
  connected: true,
  lx: 0,
  ly: 0,
  rx: 0,
  ry: 0,
  lt: 0,
  rt: 0,
  pressed_buttons: [],
};

const in222 = (action: ControllerAction | null) => assignAction("rotation_222", "A", action);
const in15 = (action: ControllerAction | null) => assignAction("rotation_15", "A", action);

test.each<[string, Edit[], (ControllerAction | undefined)[]]>([
  ["a mode's action stays in its mode", [in222(NEXT)], [undefined, NEXT, undefined]],
  [
    "a global action replaces only the shown override",
    [in222(NEXT), in15(NEXT), in222(CAPTURE)],
    [CAPTURE, CAPTURE, NEXT],
  ],
  [
    "clearing takes the override first",
    [in222(CAPTURE), in222(NEXT), in222(null)],
    [CAPTURE, CAPTURE, CAPTURE],
  ],
  [
    "clearing then takes the global action",
    [in222(CAPTURE), in15(NEXT), in222(null)],
    [undefined, undefined, NEXT],
  ],
])("%s", (_, edits, inEachMode) => {
  const { bindings } = configWith(...edits);
  const modes = ["simple_combo", "rotation_222", "rotation_15"] as const;
  expect(modes.map((mode) => effectiveActions(bindings, mode).A)).toEqual(inEachMode);
});

test("a stick's toggle removes only its movement, which the list leaves out", () => {
  const moving = configWith(
    setStickMoves(RIGHT_STICK, true),
    assignAction("simple_combo", "RightStickUp", CAPTURE),
  );
  expect(moving.bindings.global_actions.RightStickLeft).toEqual({ kind: "move", direction: "left" });
  expect(activeMappings(moving.bindings, "simple_combo")).toEqual([["RightStickUp", CAPTURE]]);

  const { bindings } = setStickMoves(RIGHT_STICK, false)(moving);
  expect([stickMoves(moving.bindings, RIGHT_STICK), stickMoves(bindings, RIGHT_STICK)]).toEqual([
    true,
    false,
  ]);
  expect(bindings.global_actions).toEqual({ ...configWith().bindings.global_actions, RightStickUp: CAPTURE });
});

test("the list starts with the overrides and hides the global actions under them", () => {
  const up: ControllerAction = { kind: "move", direction: "up" };
  const { bindings } = configWith(assignAction("rotation_222", "DpadUp", up), in222(CAPTURE), in222(NEXT));
  expect(activeMappings(bindings, "rotation_222")).toEqual([
    ["A", NEXT],
    ["DpadUp", up],
  ]);
});

test.each([
  [" SLOT 3", ["Chamar Pokémon #3"]],
  ["personalizada", ["Food"]],
  ["alt+f", ["Food"]],
  ["modo atual", ["▶ Próxima Ação"]],
  ["(w)", ["↑ Mover Cima (W)"]],
  ["zzz", []],
])("searching for '%s' finds its choices", (query, labels) => {
  const custom_actions = ["Food", " "].map((name) => ({ name, key: "Alt+F" }));
  const sections = choiceSections(
    configWith(patch("utility_keys", { custom_actions })),
    "rotation_15",
    query,
  );
  expect(sections.flatMap(({ choices }) => choices.map(({ label }) => label))).toEqual(labels);
});

test("a choice names two of the other buttons that have it", () => {
  const map = { LB: CAPTURE, A: NEXT, RB: CAPTURE, LS: CAPTURE };
  expect(duplicateHint(map, "LB", CAPTURE)).toBe("+ RB, L3");
  expect(duplicateHint(map, "Back", CAPTURE)).toBe("+ LB, RB…");
  expect(duplicateHint(map, "A", NEXT)).toBe("");
});

test.each<[ControllerAction, string, string]>([
  [{ kind: "composite", id: 1 }, "Buff e tr…", "Buff"],
  [{ kind: "composite", id: 7 }, "Composta …", "C7"],
  [{ kind: "catalog_action", action_name: "Poção" }, "Poção", "POT"],
  [{ kind: "catalog_action", action_name: "Teleportar" }, "Teleportar", "Tele"],
  [{ kind: "move", direction: "left" }, "← A", "A"],
])("%o is shortened to fit the diagram", (action, badge, glyph) => {
  const config = configWith(
    addComposite,
    editComposite(1, () => ({ name: "Buff e troca" })),
  );
  expect([badgeText(action, config), hotspotGlyph(action, config)]).toEqual([badge, glyph]);
});

test.each<[Partial<LiveGamepadState>, string[]]>([
  [{ lx: 12000, ly: 16000 }, []],
  [{ lx: 20000, ly: 10001 }, ["LeftStickUp", "LeftStickRight"]],
  [{ lx: 20000, ly: 10000 }, ["LeftStickRight"]],
  [{ rx: 10000, ry: -20000, pressed_buttons: ["LT"] }, ["LT", "RightStickDown"]],
  [{ rx: -32768, pressed_buttons: ["A"], connected: false }, []],
])("%o lights %o", (pad, lit) => {
  expect(pressedInputs({ ...AT_REST, ...pad }, 20000)).toEqual(lit);
});
