import type { Config } from "../bridge/config";
import type { CalibrationKind, ConfigSnapshot } from "../bridge/results";
import { adoptCalibration } from "./calibration";
import { Cell } from "./cell";
import type { Edit } from "./edits";
import { deepEqual, isPlainObject, threeWayMerge } from "./merge";

export const DRAFT_STORAGE_KEY = "trevale-config-draft";

export interface DraftState {
  saved: ConfigSnapshot;
  draft: Config;
  /** The calibration under way. It is stored with the draft because it may outlast the page that started it. */
  calibrating?: CalibrationKind;
}

export function draftIsDirty(state: DraftState): boolean {
  return !deepEqual(state.draft, state.saved.config);
}

/** Takes a snapshot in under the unsaved edits, which are counted from `base` or else from the saved configuration. */
export function applySnapshot(state: DraftState, snapshot: ConfigSnapshot, base?: Config): DraftState {
  if (!base && snapshot.revision <= state.saved.revision) return state;
  const saved = snapshot.revision >= state.saved.revision ? snapshot : state.saved;
  return { ...state, saved, draft: threeWayMerge(base ?? state.saved.config, state.draft, saved.config) };
}

/** In a merge the draft wins, so a calibration cleared there would hide the new one and erase it at the next save. */
function afterCalibration({ calibrating, saved, draft }: DraftState, succeeded: boolean): DraftState {
  return {
    saved,
    draft: succeeded && calibrating ? adoptCalibration(calibrating, saved.config)(draft) : draft,
  };
}

/** Whether the calibration that `stored` waits for has been saved while no page was there to hear of it. */
function missedCalibration({ calibrating, saved }: DraftState, now: Config): boolean {
  return !!calibrating && !deepEqual(adoptCalibration(calibrating, now)(saved.config), saved.config);
}

/** The first state: the edits that an earlier page of this same run left unsaved, laid over `snapshot`. */
export function restoreDraft(snapshot: ConfigSnapshot): DraftState {
  try {
    const stored: DraftState | null = JSON.parse(localStorage.getItem(DRAFT_STORAGE_KEY) ?? "null");
    if (
      stored?.saved.session === snapshot.session &&
      isPlainObject(stored.draft) &&
      isPlainObject(stored.saved.config)
    ) {
      const state = applySnapshot(stored, snapshot, stored.saved.config);
      return missedCalibration(stored, snapshot.config) ? afterCalibration(state, true) : state;
    }
  } catch {
    // An unreadable draft counts as none.
  }
  return { saved: snapshot, draft: snapshot.config };
}

function persist(state: DraftState): void {
  try {
    if (draftIsDirty(state)) localStorage.setItem(DRAFT_STORAGE_KEY, JSON.stringify(state));
    else localStorage.removeItem(DRAFT_STORAGE_KEY);
  } catch {
    // The draft then lives in memory only.
  }
}

/** The one unsaved copy of the configuration that all screens edit. It is empty until the first snapshot. */
export class ConfigDraftStore {
  readonly state = new Cell<DraftState | null>(null);

  get config(): Config | null {
    return this.read()?.draft ?? null;
  }

  get hasUnsavedChanges(): boolean {
    const state = this.read();
    return state !== null && draftIsDirty(state);
  }

  read(): DraftState | null {
    return this.state.value;
  }

  readonly receive = (snapshot: ConfigSnapshot, base?: Config): void => {
    const state = this.read();
    this.become(state ? applySnapshot(state, snapshot, base) : restoreDraft(snapshot));
  };

  readonly update = (edit: Edit): void => {
    this.change((state) => ({ ...state, draft: edit(state.draft) }));
  };

  discard(): void {
    this.change((state) => ({ ...state, draft: state.saved.config }));
  }

  beginCalibration(kind: CalibrationKind): void {
    this.change((state) => ({ ...state, calibrating: kind }));
  }

  /** What the host has stored must have arrived as a snapshot by now. */
  endCalibration(succeeded: boolean): void {
    this.change((state) => afterCalibration(state, succeeded));
  }

  private change(next: (state: DraftState) => DraftState): void {
    const state = this.read();
    if (state) this.become(next(state));
  }

  private become(state: DraftState): void {
    if (state === this.read()) return;
    persist(state);
    this.state.set(state);
  }
}
