// The catalog of game actions: eight built in, and the user's own. Everything else refers to them by name.
import type { Chord, ComboAction, Config, CustomAction, UtilityKeysConfig } from "../bridge/config";

export interface CatalogEntry {
  name: string;
  field: Exclude<keyof UtilityKeysConfig, "custom_actions">;
  hint: string;
  showInStandardPopover: boolean;
  /** Further spellings of the name, in lower case. */
  aliases?: string[];
}

export const ACTION_CATALOG: readonly CatalogEntry[] = [
  {
    name: "Pokestop",
    field: "pokestop_key",
    hint: "Combo Simples, Lure (ao desligar) e Rotações",
    showInStandardPopover: true,
  },
  {
    name: "Medicine",
    field: "medicine_key",
    hint: "Combo Simples e Rotações 2-2-2 / 1,5",
    showInStandardPopover: true,
  },
  {
    name: "Combo",
    field: "combo_key",
    hint: "Auto Combo usado no Combo Simples e Rotações",
    showInStandardPopover: true,
  },
  {
    name: "Revive",
    field: "revive_key",
    hint: "Pós-combo do Combo Simples e botão avulso",
    showInStandardPopover: true,
  },
  {
    name: "FullDef",
    field: "fulldef_key",
    hint: "Pós-combo do Combo Simples e Rotações",
    showInStandardPopover: true,
    aliases: ["full def", "full_def"],
  },
  {
    name: "Buff",
    field: "buff_key",
    hint: "Tecla de buff reutilizável no controle e Combo Simples",
    showInStandardPopover: true,
  },
  {
    name: "Poção",
    field: "potion_key",
    hint: "Controle, Combo Simples e troca de time",
    showInStandardPopover: true,
    aliases: ["pocao", "potion"],
  },
  {
    name: "Trocar Alvo",
    field: "change_target_key",
    hint: "Alvo normal (padrão Tab) + Mira Direcional no controle",
    showInStandardPopover: false,
    aliases: ["change_target"],
  },
];

/** The form in which names are compared. */
export function normalizeName(name: string): string {
  return name.trim().toLowerCase();
}

export function sameName(a: string, b: string): boolean {
  return normalizeName(a) === normalizeName(b);
}

function builtinAction(name: string): CatalogEntry | undefined {
  return ACTION_CATALOG.find(
    (entry) => sameName(entry.name, name) || entry.aliases?.includes(normalizeName(name)),
  );
}

export function isBuiltinActionName(name: string): boolean {
  return builtinAction(name) !== undefined;
}

/** The name that steps and bindings know a custom action by, which may lag behind what is being typed. */
export function heldName(action: CustomAction): string {
  return action.last_valid_name ?? action.name;
}

/** Undefined for a name that is not in the catalog. A built-in action hides a custom one of the same name. */
function findKey(keys: UtilityKeysConfig, name: string): Chord | undefined {
  const builtin = builtinAction(name);
  return builtin
    ? keys[builtin.field]
    : keys.custom_actions.find((action) => sameName(heldName(action), name))?.key;
}

export function utilityKeyForAction(keys: UtilityKeysConfig, name: string): Chord {
  return findKey(keys, name) ?? "";
}

export function catalogActionKey(config: Config, name: string): Chord {
  return utilityKeyForAction(config.utility_keys, name);
}

/** The custom actions that a menu can offer. */
export function namedCustomActions(config: Config): ComboAction[] {
  return config.utility_keys.custom_actions.filter((action) => action.name.trim() !== "");
}

/** Gives every step of the simple combo that names a catalog action that action's current key. */
export function syncComboStepKeys(config: Config): Config {
  const sync = (steps: ComboAction[]) =>
    steps.map((step) => ({ ...step, key: findKey(config.utility_keys, step.name) ?? step.key }));
  const combo = config.normal_combo;
  return {
    ...config,
    normal_combo: {
      ...combo,
      immediate_steps: sync(combo.immediate_steps),
      post_combo_steps: sync(combo.post_combo_steps),
    },
  };
}
