import { useEffect, useState } from "preact/hooks";
import { deepEqual } from "../draft/merge";
import { Lifetime } from "./lifetime";
import { pageApi } from "./page_api";
import type { LiveGamepadState } from "./results";

const POLL_INTERVAL_MS = 33;

/** The controller's state, polled while `enabled`. A controller at rest causes no redraw. */
export function useLiveGamepad(enabled: boolean): LiveGamepadState | null {
  const [state, setState] = useState<LiveGamepadState | null>(null);

  useEffect(() => {
    if (!enabled) return;
    const lifetime = new Lifetime();
    const poll = lifetime.oneAtATime(pageApi.getLiveGamepad, (answer) =>
      setState((kept) => (deepEqual(kept, answer) ? kept : answer)),
    );
    poll();
    lifetime.every(POLL_INTERVAL_MS, poll);
    return lifetime.end;
  }, [enabled]);

  return enabled ? state : null;
}
