import { setTimeout as sleep } from "node:timers/promises";

export { sleep };

type Missing = false | null | undefined | "";

/** Polls until `probe` has an answer. The limit is generous because the machine may be busy. */
export async function until<T>(
  what: string | (() => string),
  probe: () => T | Missing | Promise<T | Missing>,
  limitMs = 60_000,
): Promise<T> {
  const deadline = Date.now() + limitMs;
  for (;;) {
    const answer = await probe();
    if (answer) return answer;
    if (Date.now() > deadline)
      throw new Error(`Timed out waiting for ${typeof what === "string" ? what : what()}`);
    await sleep(20);
  }
}
