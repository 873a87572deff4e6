import { ignoreFailure } from "./page_api";

/** Owns the timers, subscriptions and late answers of whatever talks to the host, and ends them together. */
export class Lifetime {
  private ended = false;
  private readonly cleanups: (() => void)[] = [];

  /** `handler`, silenced once this lifetime has ended. */
  guard<T>(handler: (value: T) => void): (value: T) => void {
    return (value) => {
      if (!this.ended) handler(value);
    };
  }

  subscribe<T>(
    register: (handler: (payload: T) => void) => Promise<() => void>,
    handler: (payload: T) => void,
  ): void {
    register(this.guard(handler)).then((unsubscribe) => {
      if (this.ended) unsubscribe();
      else this.cleanups.push(unsubscribe);
    }, ignoreFailure);
  }

  every(intervalMs: number, tick: () => void): void {
    const timer = setInterval(tick, intervalMs);
    this.cleanups.push(() => clearInterval(timer));
  }

  /** A tick for a poll. It does nothing while its last request is unanswered, so a slow host gets no backlog. */
  oneAtATime<T>(request: () => Promise<T>, onAnswer: (answer: T) => void): () => void {
    let inFlight = false;
    return () => {
      if (inFlight) return;
      inFlight = true;
      void request()
        .then(this.guard(onAnswer), ignoreFailure)
        .finally(() => (inFlight = false));
    };
  }

  readonly end = (): void => {
    this.ended = true;
    for (const cleanup of this.cleanups.splice(0)) cleanup();
  };
}
