import type {
  Chord,
  CompositeAction,
  CompositeMouseAction,
  CompositeStep,
  Config,
} from "../../bridge/config";
import { mapBindings } from "../../draft/bindings";
import type { Edit } from "../../draft/edits";
import { catalogActionKey, isBuiltinActionName, sameName } from "../../vocabulary/catalog";
import { MAX_COMPOSITE_ACTIONS } from "../../vocabulary/defaults";
import { hasMousePoint } from "../../vocabulary/points";
import { numberedName } from "./custom_actions";

export type StepOf<Kind extends CompositeStep["kind"]> = Extract<CompositeStep, { kind: Kind }>;

export const CALL_SLOTS = [1, 2, 3, 4, 5, 6];

const MOUSE_ACTION_LABELS: Record<CompositeMouseAction, string> = {
  move: "só mover",
  left_click: "clique esq.",
  right_click: "clique dir.",
};

function nextCompositeId(composites: CompositeAction[]): number {
  return Math.max(0, ...composites.map(({ id }) => id)) + 1;
}

function defaultCompositeName({ composite_actions, utility_keys }: Config): string {
  const taken = [...composite_actions, ...utility_keys.custom_actions].map(({ name }) => name);
  return numberedName("Composta", composite_actions.length + 1, taken);
}

function newCompositeAction(draft: Config): CompositeAction {
  return {
    id: nextCompositeId(draft.composite_actions),
    name: defaultCompositeName(draft),
    hotkey: "",
    steps: [],
  };
}

export const addComposite: Edit = (draft) =>
  draft.composite_actions.length >= MAX_COMPOSITE_ACTIONS
    ? draft
    : { ...draft, composite_actions: [...draft.composite_actions, newCompositeAction(draft)] };

export function deleteComposite(id: number): Edit {
  return (draft) => ({
    ...draft,
    composite_actions: draft.composite_actions.filter((action) => action.id !== id),
    bindings: mapBindings(draft.bindings, (action) =>
      action.kind === "composite" && action.id === id ? null : action,
    ),
  });
}

export function compositeNameError({ id, name }: CompositeAction, config: Config): string | null {
  if (name.trim() === "") return "Informe um nome para a composta.";
  if (
    isBuiltinActionName(name) ||
    config.utility_keys.custom_actions.some((other) => sameName(other.name, name))
  )
    return "Este nome já existe no catálogo de ações.";
  if (config.composite_actions.some((other) => other.id !== id && sameName(other.name, name)))
    return "Já existe outra ação composta com este nome.";
  return null;
}

export function callKey(config: Config, slot: number): Chord {
  return config.rotations.call_keys[slot - 1] ?? "";
}

export function compositeStepLabel(step: CompositeStep, config: Config): string {
  switch (step.kind) {
    case "catalog":
      return `${step.name} (${catalogActionKey(config, step.name) || "sem tecla"})`;
    case "key":
      return step.key || "Tecla";
    case "call_pokemon": {
      const key = callKey(config, step.slot);
      return key ? `Chamar #${step.slot} (${key})` : `Chamar #${step.slot}`;
    }
    case "wait":
      return `${step.ms} ms`;
    case "mouse": {
      const { point, client_size, action } = step;
      const place = hasMousePoint(point, client_size)
        ? `Mouse (${point.x}, ${point.y})`
        : "Mouse (sem ponto)";
      return `${place} ${MOUSE_ACTION_LABELS[action]}`;
    }
  }
}

export function compositeSummary(steps: CompositeStep[], config: Config): string {
  return steps.map((step) => compositeStepLabel(step, config)).join(" → ") || "Sem passos configurados";
}
