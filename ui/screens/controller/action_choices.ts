// What the action picker offers.
import type {
  ButtonBindings,
  Chord,
  ComboAction,
  Config,
  ControllerAction,
  ControllerButton,
  MacroMode,
} from "../../bridge/config";
import { bindingEntries } from "../../draft/bindings";
import { ACTION_CATALOG, namedCustomActions } from "../../vocabulary/catalog";
import { bindingActionEquals, directionArrow, directionLabel, modeLabel } from "../../vocabulary/labels";
import { BUTTONS, MOVE_DIRECTIONS } from "./buttons";

export interface Choice {
  action: ControllerAction;
  label: string;
  /** Shown under the label. */
  hint?: string;
  /** Shown beside the label: a key cap, or else a remark. */
  key?: Chord;
  remark?: string;
  searchTexts: string[];
}

export interface ChoiceSection {
  title: string;
  choices: Choice[];
}

const CALL_SLOT_CHOICES = [
  "2-2-2: T1 Tank · 1,5: T1 Abre",
  "2-2-2: T1 Sec · 1,5: T1 Meio",
  "2-2-2: T2 Tank · 1,5: T1 Fim",
  "2-2-2: T2 Sec · 1,5: T2 Abre",
  "2-2-2: T3 Tank · 1,5: T2 Meio",
  "2-2-2: T3 Sec · 1,5: T2 Fim",
];

function described(action: ControllerAction, label: string, hint: string, ...searchTexts: string[]): Choice {
  return { action, label, hint, searchTexts: [label, hint, ...searchTexts] };
}

function modeSection(mode: MacroMode): ChoiceSection {
  const title = `Modo atual · ${modeLabel(mode)}`;
  const choice =
    mode === "simple_combo"
      ? described(
          { kind: "normal_combo" },
          "⚡ Combo Simples",
          "Executa a sequência principal + pós-combo",
          title,
        )
      : described(
          { kind: "next_rotation_action" },
          "▶ Próxima Ação",
          "Executa no verde · arma/desarma antes",
          title,
        );
  return { title, choices: [choice] };
}

// prettier-ignore
function resourceChoices({ utility_keys }: Config): Choice[] {
  const targetKey = utility_keys.change_target_key.trim() || "Sem tecla";
  return [
    described({ kind: "lure_toggle" }, "Lure (Pokémon Segue)", "Liga/desliga 2 tiles à frente"),
    described({ kind: "capture" }, "Capturar", "Balls teclado · segurar parado mira"),
    described({ kind: "change_target" }, "Trocar Alvo", `${targetKey} · segurar parado mira clique dir.`),
    described({ kind: "guild_daily" }, "Guild Daily", "Renova + confirma nos pontos calibrados"),
    described({ kind: "cycle_mode" }, "⇄ Trocar Modo", "Alterna apenas entre modos configurados"),
    described({ kind: "resync_rotation" }, "↻ Reiniciar Rotação", "Zera CDs, volta ao Time 1 e chama o Pokémon 1 (2-2-2 e 1,5)"),
  ];
}

function catalogChoice({ name, key }: ComboAction, searchText: string): Choice {
  return {
    action: { kind: "catalog_action", action_name: name },
    label: name,
    key,
    remark: key ? undefined : "(sem tecla)",
    searchTexts: [name, key, searchText],
  };
}

function builtinChoices({ utility_keys }: Config): Choice[] {
  return ACTION_CATALOG.filter((entry) => entry.showInStandardPopover).map(({ name, field, hint }) =>
    catalogChoice({ name, key: utility_keys[field] }, hint),
  );
}

function compositeChoices({ composite_actions }: Config): Choice[] {
  return composite_actions
    .filter(({ name }) => name.trim() !== "")
    .map(({ id, name, hotkey, steps }) => ({
      action: { kind: "composite", id },
      label: name,
      remark: steps.length === 1 ? "(1 passo)" : `(${steps.length} passos)`,
      searchTexts: [name, hotkey, "composta"],
    }));
}

function moveChoices({ movement_keys }: Config): Choice[] {
  return MOVE_DIRECTIONS.map((direction) => {
    const label = directionLabel(direction, movement_keys);
    return {
      action: { kind: "move", direction },
      label: `${directionArrow(direction)} Mover ${label}`,
      searchTexts: ["mover", "movimento", label],
    };
  });
}

function callChoices({ rotations }: Config): Choice[] {
  return CALL_SLOT_CHOICES.map((hint, index) => {
    const slot = index + 1;
    const key = rotations.call_keys[index] ?? "";
    return {
      action: { kind: "call_pokemon", slot },
      label: `Chamar Pokémon #${slot}`,
      hint,
      key,
      searchTexts: [`slot ${slot}`, `chamar ${slot}`, `pokemon ${slot}`, hint, key],
    };
  });
}

/** The sections that have a choice which matches `query`, with those choices. */
export function choiceSections(config: Config, mode: MacroMode, query: string): ChoiceSection[] {
  const sought = query.trim().toLowerCase();
  const matches = ({ searchTexts }: Choice) =>
    searchTexts.some((text) => text.toLowerCase().includes(sought));
  const custom = namedCustomActions(config).map((action) => catalogChoice(action, "personalizada"));
  return [
    modeSection(mode),
    { title: "Recursos & Macro", choices: resourceChoices(config) },
    { title: "Ações Padrão", choices: builtinChoices(config) },
    { title: "Ações Personalizadas", choices: custom },
    { title: "Ações Compostas", choices: compositeChoices(config) },
    { title: "Movimento (WASD)", choices: moveChoices(config) },
    { title: "Chamadas (Slots 1–6)", choices: callChoices(config) },
  ]
    .map(({ title, choices }) => ({ title, choices: choices.filter(matches) }))
    .filter(({ choices }) => choices.length > 0);
}

/** Names the buttons of `map`, other than `button`, that already do `action`. */
export function duplicateHint(
  map: ButtonBindings,
  button: ControllerButton,
  action: ControllerAction,
): string {
  const others = bindingEntries(map)
    .filter(([other, bound]) => other !== button && bindingActionEquals(bound, action))
    .map(([other]) => BUTTONS[other].short);
  if (others.length === 0) return "";
  return `+ ${others.slice(0, 2).join(", ")}${others.length > 2 ? "…" : ""}`;
}
