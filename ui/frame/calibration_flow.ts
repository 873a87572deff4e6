import type { Config } from "../bridge/config";
import type { PageApi } from "../bridge/page_api";
import type { CalibrationKind, CalibrationResult, CapturedPoint } from "../bridge/results";
import { type Edit, patch, updateAt } from "../draft/edits";
import type { ConfigDraftStore } from "../draft/store";
import type { StatusLine } from "./status_line";

interface CompositeStepAddress {
  compositeId: number;
  stepIndex: number;
}

function setMousePoint({ compositeId, stepIndex }: CompositeStepAddress, captured: CapturedPoint): Edit {
  return (draft) => ({
    ...draft,
    composite_actions: draft.composite_actions.map((action) =>
      action.id === compositeId
        ? {
            ...action,
            steps: updateAt(action.steps, stepIndex, (step) =>
              step.kind === "mouse" ? { ...step, ...captured } : step,
            ),
          }
        : action,
    ),
  });
}

/** In a merge the draft wins, so a calibration cleared there would hide the new one and erase it at the next save. */
function adoptStoredCalibration(kind: CalibrationKind, saved: Config): Edit {
  const { renew_pos, confirm_pos, client_size } = saved.guild_daily;
  switch (kind) {
    case "screen_and_tile":
      return patch("calibration", saved.calibration);
    case "guild_daily_renew":
      return patch("guild_daily", { renew_pos, confirm_pos, client_size });
    case "guild_daily_confirm":
      return patch("guild_daily", { confirm_pos, client_size });
    case "composite_point":
      return (draft) => draft;
  }
}

/** Has the host open its film over the game, and takes the marked points into the draft. */
export class CalibrationFlow {
  private running: CalibrationKind | null = null;
  private pendingPoint: CompositeStepAddress | null = null;

  constructor(
    private readonly api: PageApi,
    private readonly draft: ConfigDraftStore,
    private readonly statusLine: StatusLine,
  ) {}

  readonly onStartCalibration = async (kind: CalibrationKind): Promise<void> => {
    try {
      await this.api.startCalibration(kind);
      this.running = kind;
      this.statusLine.show(
        "info",
        "Película de calibração aberta sobre o jogo (Esc ou botão direito cancela).",
      );
    } catch (error) {
      this.pendingPoint = null;
      this.statusLine.showFailure(error);
    }
  };

  readonly onPickMousePoint = (compositeId: number, stepIndex: number): Promise<void> => {
    this.pendingPoint = { compositeId, stepIndex };
    return this.onStartCalibration("composite_point");
  };

  /** A calibration that the host stores has been announced as a new snapshot by now. */
  readonly onFinished = ({ ok, message, captured_point }: CalibrationResult): void => {
    const { running, pendingPoint } = this;
    const saved = this.draft.read()?.saved.config;
    this.running = null;
    this.pendingPoint = null;

    if (ok && running && saved) this.draft.update(adoptStoredCalibration(running, saved));
    if (ok && pendingPoint && captured_point) this.draft.update(setMousePoint(pendingPoint, captured_point));
    this.statusLine.show(ok ? "ok" : "info", message);
  };
}
