import { errorText } from "../bridge/page_api";
import { Cell } from "../draft/cell";

export interface Toast {
  kind: "ok" | "info" | "error";
  text: string;
}

/** The footer's message, which stays until the next one replaces it. */
export class StatusLine extends Cell<Toast | null> {
  constructor() {
    super(null);
  }

  show(kind: Toast["kind"], text: string): void {
    this.set({ kind, text });
  }

  showFailure(error: unknown, prefix = ""): void {
    this.show("error", prefix + errorText(error));
  }

  /** Runs what the user asked for and shows the host's text if it fails. */
  async attempt(action: () => Promise<unknown>, failurePrefix = ""): Promise<void> {
    try {
      await action();
    } catch (error) {
      this.showFailure(error, failurePrefix);
    }
  }
}
