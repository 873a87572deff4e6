import type {
  CompositeAction,
  ControllerAction,
  MacroMode,
  MoveDirection,
  MovementKeysConfig,
} from "../bridge/config";
import { deepEqual } from "../draft/merge";
import { sameName } from "./catalog";

const MODE_LABELS: Record<MacroMode, string> = {
  simple_combo: "Combo Simples",
  rotation_222: "Rotação 2-2-2",
  rotation_15: "Rotação 1,5",
};

const DIRECTIONS: Record<MoveDirection, { label: string; arrow: string }> = {
  up: { label: "Cima", arrow: "↑" },
  down: { label: "Baixo", arrow: "↓" },
  left: { label: "Esquerda", arrow: "←" },
  right: { label: "Direita", arrow: "→" },
};

const PLAIN_ACTION_LABELS = {
  lure_toggle: "Lure",
  capture: "Capturar",
  change_target: "Trocar Alvo",
  guild_daily: "Guild Daily",
  normal_combo: "Combo Simples",
  next_rotation_action: "Próxima Ação",
  resync_rotation: "Reiniciar Rot.",
  cycle_mode: "Trocar Modo",
};

export function modeLabel(mode: MacroMode): string {
  return MODE_LABELS[mode];
}

export function directionLabel(direction: MoveDirection, keys?: MovementKeysConfig): string {
  const { label } = DIRECTIONS[direction];
  return keys ? `${label} (${keys[direction]})` : label;
}

export function directionArrow(direction: MoveDirection): string {
  return DIRECTIONS[direction].arrow;
}

export function directionArrowLabel(direction: MoveDirection, keys: MovementKeysConfig): string {
  return `${directionArrow(direction)} ${keys[direction]}`;
}

export function compositeLabel(id: number, composites: CompositeAction[]): string {
  return composites.find((composite) => composite.id === id)?.name.trim() || `Composta #${id}`;
}

export function bindingActionLabel(
  action: ControllerAction,
  keys?: MovementKeysConfig,
  composites: CompositeAction[] = [],
): string {
  switch (action.kind) {
    case "move":
      return keys ? directionArrowLabel(action.direction, keys) : directionLabel(action.direction);
    case "catalog_action":
      return action.action_name;
    case "call_pokemon":
      return `Slot ${action.slot}`;
    case "composite":
      return compositeLabel(action.id, composites);
    default:
      return PLAIN_ACTION_LABELS[action.kind];
  }
}

export function bindingActionEquals(a: ControllerAction, b: ControllerAction): boolean {
  if (a.kind === "catalog_action" && b.kind === "catalog_action")
    return sameName(a.action_name, b.action_name);
  return deepEqual(a, b);
}

/** Whether the action may be bound for all modes at once. Only a mode's main action may not. */
export function isGlobalBindable(action: ControllerAction | null | undefined): boolean {
  return !!action && action.kind !== "normal_combo" && action.kind !== "next_rotation_action";
}
