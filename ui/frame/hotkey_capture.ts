import { ignoreFailure, type PageApi } from "../bridge/page_api";
import { Cell } from "../draft/cell";
import type { HotkeyError } from "../draft/evaluation";
import { type CaptureTarget, sameTarget, setHotkey } from "../draft/hotkeys";
import type { ConfigDraftStore } from "../draft/store";
import type { StatusLine } from "./status_line";

/** Takes a shortcut through the host's hooks, which also see the extra mouse buttons, and puts it into the draft. */
export class HotkeyCapture {
  readonly target = new Cell<CaptureTarget | null>(null);
  readonly error = new Cell<HotkeyError | null>(null);

  constructor(
    private readonly api: PageApi,
    private readonly draft: ConfigDraftStore,
    private readonly statusLine: StatusLine,
  ) {}

  readonly onToggleCapture = async (target: CaptureTarget): Promise<void> => {
    this.error.set(null);
    // The target changes before the host answers: a click on another row ends one capture and starts the next at once.
    const ending = sameTarget(this.target.value, target);
    this.target.set(ending ? null : target);
    try {
      await (ending ? this.api.cancelHotkeyCapture() : this.api.startHotkeyCapture());
    } catch (error) {
      this.target.set(null);
      this.statusLine.showFailure(error);
    }
  };

  readonly onCancelCapture = (): void => {
    if (!this.target.value) return;
    this.target.set(null);
    this.api.cancelHotkeyCapture().catch(ignoreFailure);
  };

  /** Both the host and the focused field may report the same press; the second report finds no target. */
  readonly onCaptureHotkey = async (chord: string): Promise<void> => {
    const target = this.target.value;
    const config = this.draft.config;
    this.onCancelCapture();
    if (!target || !config) return;

    await this.statusLine.attempt(async () => {
      const uses = await this.api.gameKeyUses(config, chord);
      if (uses.length > 0) {
        const message = `${chord} não pode ser atalho: o jogo já usa em ${uses.join(", ")}.`;
        this.error.set({ target, message });
        this.statusLine.show("error", message);
        return;
      }
      this.draft.update(setHotkey(target, chord));
      this.statusLine.show("info", `Atalho capturado: ${chord}. Clique em "Salvar e aplicar" para ativar.`);
    });
  };

  readonly onCancelledByHost = (): void => {
    this.target.set(null);
    this.statusLine.show("info", "Captura de atalho cancelada.");
  };

  readonly onClearHotkey = (target: CaptureTarget): void => {
    if (sameTarget(this.target.value, target)) this.onCancelCapture();
    this.error.set(null);
    this.draft.update(setHotkey(target, ""));
    this.statusLine.show("info", 'Atalho removido. Clique em "Salvar e aplicar".');
  };
}
