// Steps and bindings refer to a custom action by its name, so they have to follow a rename. A name is typed
// letter by letter, though, and on the way it may be empty or another action's. For that time the references
// stay with the action's last valid name.
import type { Chord, ComboAction, CompositeStep, Config, CustomAction } from "../../bridge/config";
import { mapBindings } from "../../draft/bindings";
import { type Edit, patch, removeAt, updateAt } from "../../draft/edits";
import {
  type CatalogEntry,
  heldName,
  isBuiltinActionName,
  sameName,
  syncComboStepKeys,
} from "../../vocabulary/catalog";

export type NameProblem = "empty" | "reserved" | "repeated";

export function nameProblem(actions: CustomAction[], index: number): NameProblem | null {
  const name = actions[index]?.name ?? "";
  if (name.trim() === "") return "empty";
  if (isBuiltinActionName(name)) return "reserved";
  return removeAt(actions, index).some((other) => sameName(other.name, name)) ? "repeated" : null;
}

/** The name whose references are this action's. Empty when it never had a valid one, as an imported file allows. */
function referencedName(actions: CustomAction[], index: number): string {
  const names = actions.map(heldName);
  const name = names[index] ?? "";
  const isFirstHolder = names.findIndex((other) => sameName(other, name)) === index;
  return isFirstHolder && !isBuiltinActionName(name) ? name.trim() : "";
}

/** Gives every step and binding that names a catalog action the name that `rename` answers. Null removes it. */
function mapReferences(draft: Config, rename: (name: string) => string | null): Config {
  const renamed = <Step extends { name: string }>(step: Step): Step[] => {
    const name = rename(step.name);
    return name === null ? [] : [{ ...step, name }];
  };
  const combo = draft.normal_combo;
  return {
    ...draft,
    normal_combo: {
      ...combo,
      immediate_steps: combo.immediate_steps.flatMap(renamed),
      post_combo_steps: combo.post_combo_steps.flatMap(renamed),
    },
    composite_actions: draft.composite_actions.map((action) => ({
      ...action,
      steps: action.steps.flatMap<CompositeStep>((step) => (step.kind === "catalog" ? renamed(step) : step)),
    })),
    bindings: mapBindings(draft.bindings, (action) => {
      if (action.kind !== "catalog_action") return action;
      const action_name = rename(action.action_name);
      return action_name === null ? null : { ...action, action_name };
    }),
  };
}

/** Puts `actions` into the draft and moves the references of each one whose typed name has become usable. */
function withActions(draft: Config, actions: CustomAction[]): Config {
  // When no name is wrong all references move at once, so two actions can even swap their names.
  const allValid = actions.every((_, index) => !nameProblem(actions, index));
  const isUsable = ({ name }: CustomAction, index: number) =>
    allValid ||
    (!nameProblem(actions, index) &&
      !removeAt(actions, index).some((other) => sameName(heldName(other), name)));

  const settled = actions.filter(isUsable);
  const newName = (name: string) =>
    settled.find(({ last_valid_name }) => last_valid_name && sameName(last_valid_name, name))?.name ?? name;
  const custom_actions = actions.map((action) =>
    settled.includes(action) ? { name: action.name, key: action.key } : action,
  );
  return patch("utility_keys", { custom_actions })(mapReferences(draft, newName));
}

export function renameCustomAction(index: number, name: string): Edit {
  return (draft) => {
    const actions = draft.utility_keys.custom_actions;
    const last_valid_name = referencedName(actions, index);
    return withActions(
      draft,
      updateAt(actions, index, (action) => ({ ...action, name, last_valid_name })),
    );
  };
}

export function deleteCustomAction(index: number): Edit {
  // The host refuses a main sequence without steps.
  const keepOneStep = patch("normal_combo", ({ immediate_steps }, draft) => {
    const pokestop: ComboAction = { name: "Pokestop", key: draft.utility_keys.pokestop_key };
    return { immediate_steps: immediate_steps.length > 0 ? immediate_steps : [pokestop] };
  });
  return (draft) => {
    const actions = draft.utility_keys.custom_actions;
    const deleted = referencedName(actions, index);
    const unreferenced = mapReferences(draft, (name) => (deleted && sameName(name, deleted) ? null : name));
    return keepOneStep(withActions(unreferenced, removeAt(actions, index)));
  };
}

/** The first of "`stem` `from`", "`stem` `from` + 1"... that is not `taken`. */
export function numberedName(stem: string, from: number, taken: string[]): string {
  const name = `${stem} ${from}`;
  return taken.some((other) => sameName(other, name)) ? numberedName(stem, from + 1, taken) : name;
}

export const addCustomAction = patch("utility_keys", ({ custom_actions: actions }) => {
  const taken = actions.flatMap((action) => [action.name, heldName(action)]);
  return { custom_actions: [...actions, { name: numberedName("Ação", actions.length + 1, taken), key: "" }] };
});

export function setCustomActionKey(index: number, key: Chord): Edit {
  const setKey = patch("utility_keys", ({ custom_actions }) => ({
    custom_actions: updateAt(custom_actions, index, (action) => ({ ...action, key })),
  }));
  return (draft) => syncComboStepKeys(setKey(draft));
}

export function setBuiltinActionKey(field: CatalogEntry["field"], key: Chord): Edit {
  return (draft) => syncComboStepKeys(patch("utility_keys", { [field]: key })(draft));
}
