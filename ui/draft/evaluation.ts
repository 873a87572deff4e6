import { createContext } from "preact";
import { useContext, useLayoutEffect, useState } from "preact/hooks";
import type { Config, HotkeySlot, MacroMode } from "../bridge/config";
import { Lifetime } from "../bridge/lifetime";
import { ignoreFailure, pageApi } from "../bridge/page_api";
import type { ConfigEvaluation, ModeReadiness, Notice, NoticeCode, RuntimeStatus } from "../bridge/results";
import { type CaptureTarget, sameTarget } from "./hotkeys";

export const READY_BY_DEFAULT: ModeReadiness = { ready: true, issues: [] };

/** Why the shortcut last captured for `target` was refused. */
export interface HotkeyError {
  target: CaptureTarget;
  message: string;
}

export const EvaluationContext = createContext<ConfigEvaluation | null>(null);
export const HotkeyErrorContext = createContext<HotkeyError | null>(null);

/** The host's verdict on the draft. It also depends on the game and the controller, so each new status renews it. */
export function useEvaluation(draft: Config | null, status: RuntimeStatus | null): ConfigEvaluation | null {
  const [evaluation, setEvaluation] = useState<ConfigEvaluation | null>(null);

  useLayoutEffect(() => {
    if (!draft) return;
    const run = new Lifetime();
    pageApi.evaluateConfig(draft).then(run.guard<ConfigEvaluation>(setEvaluation), ignoreFailure);
    return run.end;
  }, [draft, status]);

  return evaluation;
}

export function useAllModeReadiness(): Record<MacroMode, ModeReadiness> {
  return (
    useContext(EvaluationContext) ?? {
      simple_combo: READY_BY_DEFAULT,
      rotation_222: READY_BY_DEFAULT,
      rotation_15: READY_BY_DEFAULT,
    }
  );
}

export function useModeReadiness(mode: MacroMode): ModeReadiness {
  return useAllModeReadiness()[mode];
}

function useNotices(): Notice[] {
  return useContext(EvaluationContext)?.notices ?? [];
}

export function useNoticesByCode(...codes: NoticeCode[]): Notice[] {
  return useNotices().filter((notice) => codes.includes(notice.code));
}

function useHotkeyError(target: CaptureTarget, concernsTarget: (notice: Notice) => boolean): string | null {
  const local = useContext(HotkeyErrorContext);
  const notice = useNotices().find(concernsTarget);
  return local && sameTarget(local.target, target) ? local.message : (notice?.detail ?? null);
}

export function useHotkeySlotError(slot: HotkeySlot): string | null {
  return useHotkeyError({ kind: "slot", slot }, (notice) => notice.hotkey_slot === slot);
}

export function useCompositeHotkeyError(id: number): string | null {
  return useHotkeyError(
    { kind: "composite", id },
    (notice) => notice.code === "hotkey_conflict" && notice.composite_id === id,
  );
}
