// A button has one action for all modes, which an entry in a mode's own map overrides.
import type {
  BindingsConfig,
  ButtonBindings,
  ControllerAction,
  ControllerButton,
  MacroMode,
} from "../../bridge/config";
import { bindingEntries } from "../../draft/bindings";
import { type Edit, patch } from "../../draft/edits";
import { isGlobalBindable } from "../../vocabulary/labels";
import { MOVE_DIRECTIONS, type Stick, STICKS } from "./buttons";

export function effectiveActions(bindings: BindingsConfig, mode: MacroMode): ButtonBindings {
  return { ...bindings.global_actions, ...bindings.mode_actions[mode] };
}

/** Null clears the button: the mode's override if it has one, else its global action. */
export function assignAction(
  mode: MacroMode,
  button: ControllerButton,
  action: ControllerAction | null,
): Edit {
  return patch("bindings", (bindings) => {
    const global = { ...bindings.global_actions };
    const own = { ...bindings.mode_actions[mode] };
    if (!action) {
      delete (button in own ? own : global)[button];
    } else if (isGlobalBindable(action)) {
      global[button] = action;
      delete own[button];
    } else {
      own[button] = action;
    }
    return { global_actions: global, mode_actions: { ...bindings.mode_actions, [mode]: own } };
  });
}

export function stickMoves({ global_actions }: BindingsConfig, stick: Stick): boolean {
  return Object.values(stick.directions).some((button) => global_actions[button]?.kind === "move");
}

export function setStickMoves(stick: Stick, moves: boolean): Edit {
  return patch("bindings", (bindings) => {
    const global_actions = { ...bindings.global_actions };
    for (const direction of MOVE_DIRECTIONS) {
      const button = stick.directions[direction];
      if (moves) global_actions[button] = { kind: "move", direction };
      else if (global_actions[button]?.kind === "move") delete global_actions[button];
    }
    return { global_actions };
  });
}

/** The mode's overrides, then the global bindings. The sticks' movement is left to its two toggles. */
export function activeMappings(
  bindings: BindingsConfig,
  mode: MacroMode,
): [ControllerButton, ControllerAction][] {
  const own = bindings.mode_actions[mode];
  const stickButtons = STICKS.flatMap((stick) => Object.values(stick.directions));
  const global = bindingEntries(bindings.global_actions).filter(
    ([button, action]) => !(button in own) && !(action.kind === "move" && stickButtons.includes(button)),
  );
  return [...bindingEntries(own), ...global];
}
