import type { FineTuningConfig } from "../../bridge/config";
import { type Edit, patch } from "../../draft/edits";
import { FINE_TUNING_DEFAULTS } from "../../vocabulary/defaults";
import { type FineTuningField, FineTuningFieldTable, type FineTuningGroupId } from "./fine_tuning_fields";

export function groupFields(group: FineTuningGroupId): FineTuningField[] {
  return FineTuningFieldTable[group].sections.flatMap((section) => section.fields);
}

/** How many fields of the group differ from their default. */
export function changedCount(group: FineTuningGroupId, tuning: FineTuningConfig): number {
  return groupFields(group).filter(({ key }) => tuning[key] !== FINE_TUNING_DEFAULTS[key]).length;
}

export function resetGroup(group: FineTuningGroupId): Edit {
  return patch(
    "fine_tuning",
    Object.fromEntries(groupFields(group).map(({ key }) => [key, FINE_TUNING_DEFAULTS[key]])),
  );
}

/** The rhythm cannot wait for more laps than it looks at. */
export function fieldMax({ key, input }: FineTuningField, tuning: FineTuningConfig): number {
  return key === "adaptive_min_samples" ? tuning.adaptive_window_laps : input.max;
}

/** Applied once the window's field is settled: on the way to "30" it holds 3, which must not lower the minimum. */
export const fitMinSamplesToWindow: Edit = patch("fine_tuning", (tuning) => ({
  adaptive_min_samples: Math.min(tuning.adaptive_min_samples, tuning.adaptive_window_laps),
}));
