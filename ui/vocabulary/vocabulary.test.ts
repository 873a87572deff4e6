import { expect, test } from "vitest";
import { configWith } from "../../tests/ui/fixtures";
import { patch } from "../draft/edits";
import { catalogActionKey, syncComboStepKeys } from "./catalog";
import { bindingActionEquals, bindingActionLabel } from "./labels";
import { versionDisplay } from "./version";

const keys = patch("utility_keys", {
  fulldef_key: "F1",
  potion_key: "F2",
  custom_actions: [
    { name: "Combo", key: "F3" },
    { name: " Food ", key: "F4" },
  ],
});

test.each([
  [" Full Def ", "F1"],
  ["POÇÃO", "F2"],
  ["potion", "F2"],
  ["Combo", ""],
  ["food", "F4"],
  ["Mount", ""],
])("the action '%s' has the key '%s'", (name, key) => {
  expect(catalogActionKey(configWith(keys), name)).toBe(key);
});

test("combo steps take their catalog keys, an empty one too, and unknown steps keep their own", () => {
  const steps = ["Food", "Revive", "Mount"].map((name) => ({ name, key: "X" }));
  const { normal_combo } = syncComboStepKeys(
    configWith(keys, patch("normal_combo", { immediate_steps: steps, post_combo_steps: steps })),
  );
  expect(normal_combo.immediate_steps.map((step) => step.key)).toEqual(["F4", "", "X"]);
  expect(normal_combo.post_combo_steps).toEqual(normal_combo.immediate_steps);
});

test("bindings compare by what they do, and one to a deleted composite still has a label", () => {
  expect(
    bindingActionEquals(
      { kind: "catalog_action", action_name: " buff" },
      { kind: "catalog_action", action_name: "Buff" },
    ),
  ).toBe(true);
  expect(bindingActionEquals({ kind: "call_pokemon", slot: 1 }, { kind: "call_pokemon", slot: 2 })).toBe(
    false,
  );
  expect(bindingActionLabel({ kind: "composite", id: 4 })).toBe("Composta #4");
});

test.each([
  [{ version: "1.3.0", channel: "stable", nightly: false }, "v1.3.0", "v1.3.0"],
  [{ version: "1.3.0", channel: " Nightly ", nightly: false }, "v1.3.0-nightly", "v1.3.0"],
  [{ version: "1.3.0-nightly.5", channel: "stable", nightly: true }, "v1.3.0-nightly", "v1.3.0-nightly.5"],
  [null, "v—", "v—"],
])("%j is shown as %s", (info, display, full) => {
  expect(versionDisplay(info)).toMatchObject({ display, full });
});
