import { expect, test } from "vitest";
import { configWith } from "../../../tests/ui/fixtures";
import { type Edit, patch } from "../../draft/edits";
import {
  addCustomAction,
  deleteCustomAction,
  renameCustomAction,
  setBuiltinActionKey,
  setCustomActionKey,
} from "./custom_actions";

/** A catalog of `custom` actions, with every kind of reference to each name of `used`. */
function catalog(custom: string[], used: string[]): Edit {
  const steps = used.map((name) => ({ name, key: "" }));
  const bound = Object.fromEntries(
    used.map((action_name, index) => ["ABXY"[index], { kind: "catalog_action", action_name }]),
  );
  return (draft) => ({
    ...draft,
    utility_keys: { ...draft.utility_keys, custom_actions: custom.map((name) => ({ name, key: "" })) },
    normal_combo: { ...draft.normal_combo, immediate_steps: steps, post_combo_steps: steps },
    composite_actions: [
      { id: 1, name: "Rota", hotkey: "", steps: used.map((name) => ({ kind: "catalog", name })) },
    ],
    bindings: {
      hotkeys: {},
      global_actions: bound,
      mode_actions: { simple_combo: bound, rotation_222: bound, rotation_15: bound },
    },
  });
}

/** What the name field of `row` holds after each keystroke. */
function typing(row: number, ...texts: string[]): Edit[] {
  return texts.map((text) => renameCustomAction(row, text));
}

const USED = ["Buff", " food", "Mount"];

test.each<[string, Edit[], string[], string[]]>([
  [
    "through a built-in name",
    typing(0, "Buf", "Buff", "Buff ", "Buff 2"),
    ["Buff 2", "Mount"],
    ["Buff", "Buff 2", "Mount"],
  ],
  [
    "through another action's name",
    typing(0, "Moun", "mount", "mounts"),
    ["mounts", "Mount"],
    ["Buff", "mounts", "Mount"],
  ],
  ["through the empty text", typing(0, "F", "", " ", "Pão"), ["Pão", "Mount"], ["Buff", "Pão", "Mount"]],
  [
    "to a name that is only freed afterwards",
    [...typing(0, "Mount"), ...typing(1, "Bike")],
    ["Mount", "Bike"],
    ["Buff", "Mount", "Bike"],
  ],
  [
    "through the name of an emptied action",
    [...typing(0, ""), ...typing(1, "Food", "Food 2"), ...typing(0, "Pão")],
    ["Pão", "Food 2"],
    ["Buff", "Pão", "Food 2"],
  ],
  [
    "that swaps two names",
    [...typing(0, "Mount"), ...typing(1, "Food")],
    ["Mount", "Food"],
    ["Buff", "Mount", "Food"],
  ],
])("a rename %s moves the action's own references and no others", (_, edits, custom, used) => {
  expect(configWith(catalog(["Food", "Mount"], USED), ...edits)).toEqual(configWith(catalog(custom, used)));
});

test.each(["Food", "", "Buff", "mount"])(
  "deleting an action while it reads '%s' removes only its own references",
  (typed) => {
    const after = configWith(
      catalog(["Food", "Mount"], ["Buff", "Mount", " food"]),
      ...typing(0, typed),
      deleteCustomAction(0),
    );
    expect(after).toEqual(configWith(catalog(["Mount"], ["Buff", "Mount"])));
  },
);

test("an imported action with a reserved or repeated name owns no references", () => {
  const imported = catalog(["Mount", "Buff", "mount"], ["Buff", "Mount"]);
  expect(configWith(imported, deleteCustomAction(2), ...typing(1, "Buff 2"))).toEqual(
    configWith(catalog(["Mount", "Buff 2"], ["Buff", "Mount"])),
  );
});

test("the main sequence falls back on Pokestop when its only step is deleted", () => {
  const { normal_combo } = configWith(
    catalog(["Food"], ["Food"]),
    patch("utility_keys", { pokestop_key: "Alt+U" }),
    deleteCustomAction(0),
  );
  expect(normal_combo.immediate_steps).toEqual([{ name: "Pokestop", key: "Alt+U" }]);
  expect(normal_combo.post_combo_steps).toEqual([]);
});

test("a changed key reaches the combo's steps", () => {
  const config = configWith(catalog(["Food"], ["Food", "pocao"]), setBuiltinActionKey("potion_key", "P"));
  expect(config.normal_combo.immediate_steps.map(({ key }) => key)).toEqual(["", "P"]);
  expect(setCustomActionKey(0, "F")(config).normal_combo.post_combo_steps.map(({ key }) => key)).toEqual([
    "F",
    "P",
  ]);
});

test.each(["", "Buff", "Mount"])(
  "a key set while the name reads '%s' reaches only that action's steps",
  (typed) => {
    const { normal_combo } = configWith(
      catalog(["Food", "Mount"], USED),
      ...typing(0, typed),
      setCustomActionKey(0, "F"),
      ...typing(0, "Pão"),
    );
    expect(normal_combo.immediate_steps).toEqual([
      { name: "Buff", key: "" },
      { name: "Pão", key: "F" },
      { name: "Mount", key: "" },
    ]);
  },
);

test("a new action skips the numbers that are taken", () => {
  const { custom_actions } = configWith(catalog([" ação 3", "Food"], []), addCustomAction).utility_keys;
  expect(custom_actions.at(-1)).toEqual({ name: "Ação 4", key: "" });
});
