import type { PageApi } from "../bridge/page_api";
import type { CalibrationKind, CalibrationResult, CapturedPoint } from "../bridge/results";
import { type Edit, editComposite, updateAt } from "../draft/edits";
import type { ConfigDraftStore } from "../draft/store";
import type { StatusLine } from "./status_line";

interface CompositeStepAddress {
  compositeId: number;
  stepIndex: number;
}

function setMousePoint({ compositeId, stepIndex }: CompositeStepAddress, captured: CapturedPoint): Edit {
  return editComposite(compositeId, ({ steps }) => ({
    steps: updateAt(steps, stepIndex, (step) => (step.kind === "mouse" ? { ...step, ...captured } : step)),
  }));
}

/** Has the host open its film over the game, and takes the marked points into the draft. */
export class CalibrationFlow {
  private pendingPoint: CompositeStepAddress | null = null;

  constructor(
    private readonly api: PageApi,
    private readonly draft: ConfigDraftStore,
    private readonly statusLine: StatusLine,
  ) {}

  readonly onStartCalibration = async (kind: CalibrationKind): Promise<void> => {
    try {
      await this.api.startCalibration(kind);
      this.draft.beginCalibration(kind);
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

  readonly onFinished = ({ ok, message, captured_point }: CalibrationResult): void => {
    const { pendingPoint } = this;
    this.pendingPoint = null;

    this.draft.endCalibration(ok);
    if (ok && pendingPoint && captured_point) this.draft.update(setMousePoint(pendingPoint, captured_point));
    this.statusLine.show(ok ? "ok" : "info", message);
  };
}
