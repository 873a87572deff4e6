import type { BindingsConfig, ButtonBindings, ControllerAction, ControllerButton } from "../bridge/config";

export function bindingEntries(map: ButtonBindings): [ControllerButton, ControllerAction][] {
  return Object.entries(map) as [ControllerButton, ControllerAction][];
}

/** Changes every binding of the global map and of the three modes. Null removes a binding. */
export function mapBindings(
  bindings: BindingsConfig,
  change: (action: ControllerAction) => ControllerAction | null,
): BindingsConfig {
  const changed = (map: ButtonBindings): ButtonBindings =>
    Object.fromEntries(
      bindingEntries(map)
        .map(([button, action]) => [button, change(action)])
        .filter(([, action]) => action !== null),
    );
  const { simple_combo, rotation_222, rotation_15 } = bindings.mode_actions;
  return {
    ...bindings,
    global_actions: changed(bindings.global_actions),
    mode_actions: {
      simple_combo: changed(simple_combo),
      rotation_222: changed(rotation_222),
      rotation_15: changed(rotation_15),
    },
  };
}
