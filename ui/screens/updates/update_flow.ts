import type { UpdateChannel } from "../../bridge/config";
import { Lifetime } from "../../bridge/lifetime";
import { errorText, ignoreFailure, type PageApi } from "../../bridge/page_api";
import type { UpdateCheckResult, UpdatePendingPayload } from "../../bridge/results";
import { Cell } from "../../draft/cell";
import { pendingForChannel } from "../../vocabulary/version";

export type UpdateApi = Pick<
  PageApi,
  "pendingUpdate" | "checkForUpdates" | "installUpdateNow" | "onUpdatePending" | "onUpdatePendingCleared"
>;

/** What the updates panel knows and does, for the channel that it follows. */
export class UpdateFlow {
  readonly checking = new Cell(false);
  readonly installing = new Cell(false);
  readonly result = new Cell<UpdateCheckResult | null>(null);
  readonly error = new Cell<string | null>(null);

  private channel: UpdateChannel = "stable";

  constructor(
    private readonly api: UpdateApi,
    private readonly runningVersion: () => string,
  ) {}

  /** Returns the operation that stops following. */
  follow(channel: UpdateChannel): () => void {
    this.channel = channel;
    this.result.set(pendingForChannel(this.result.value, channel));

    const lifetime = new Lifetime();
    const announceUnlessKnown = (update: UpdatePendingPayload | null) => {
      if (update && !this.result.value) this.announce(update);
    };
    this.api.pendingUpdate(channel).then(lifetime.guard(announceUnlessKnown), ignoreFailure);
    lifetime.subscribe(this.api.onUpdatePending, (update) => this.announce(update));
    lifetime.subscribe(this.api.onUpdatePendingCleared, (cleared) => {
      if (cleared === channel && this.result.value?.available) this.result.set(null);
    });
    return lifetime.end;
  }

  readonly check = async (): Promise<void> => {
    const asked = this.channel;
    this.checking.set(true);
    this.error.set(null);
    try {
      const answer = await this.api.checkForUpdates(asked);
      if (this.channel === asked && answer.channel === asked) this.show(answer);
    } catch (failure) {
      if (this.channel === asked) this.error.set(errorText(failure));
    } finally {
      this.checking.set(false);
    }
  };

  /** On success the program closes, so only a failure ends `installing`. */
  readonly install = async (): Promise<void> => {
    this.installing.set(true);
    this.error.set(null);
    try {
      await this.api.installUpdateNow(this.channel);
    } catch (failure) {
      this.error.set(errorText(failure));
      this.installing.set(false);
    }
  };

  private show(answer: UpdateCheckResult): void {
    // A failed check says nothing against an update that was found earlier.
    if (!answer.available && answer.detail) return this.error.set(answer.detail);
    this.result.set(answer);
    if (!answer.available) this.error.set(null);
  }

  private announce({ version, channel }: UpdatePendingPayload): void {
    const shown = this.result.value;
    if (channel !== this.channel || (shown?.available && shown.latest_version === version)) return;
    this.result.set({
      available: true,
      current_version: shown?.current_version ?? this.runningVersion(),
      latest_version: version,
      notes: shown?.notes ?? null,
      channel,
      detail: `Versão ${version} disponível (aguardando sua confirmação).`,
    });
  }
}

export function resultText({ available, latest_version, detail, notes }: UpdateCheckResult): string {
  const outcome = available
    ? `Nova versão disponível: ${latest_version}.`
    : "Você já está na versão mais recente do canal.";
  return [detail ?? outcome, notes].filter(Boolean).join(" ");
}
