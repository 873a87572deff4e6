import type { HotkeySlot } from "../bridge/config";
import { type Edit, editComposite, patch } from "./edits";
import { deepEqual } from "./merge";

/** The owner of a shortcut. */
export type CaptureTarget = { kind: "slot"; slot: HotkeySlot } | { kind: "composite"; id: number };

export function sameTarget(a: CaptureTarget | null, b: CaptureTarget | null): boolean {
  return a !== null && deepEqual(a, b);
}

/** Gives `target` the shortcut `hotkey`; the empty text takes its shortcut away. */
export function setHotkey(target: CaptureTarget, hotkey: string): Edit {
  if (target.kind === "composite") return editComposite(target.id, () => ({ hotkey }));
  return patch("bindings", (bindings) => {
    const hotkeys = { ...bindings.hotkeys, [target.slot]: hotkey };
    if (hotkey === "") delete hotkeys[target.slot];
    return { hotkeys };
  });
}
