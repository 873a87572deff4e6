import { useEffect, useState } from "preact/hooks";
import type { UpdateChannel } from "./config";
import { Lifetime } from "./lifetime";
import { ignoreFailure, pageApi } from "./page_api";
import type { AppInfo, UpdatePendingPayload } from "./results";

/** Whether the host is known to hold an update for `channel`. */
export function useHasPendingUpdate(channel: UpdateChannel, appInfo: AppInfo | null): boolean {
  const [pending, setPending] = useState(false);

  useEffect(() => {
    const lifetime = new Lifetime();
    const announce = (update: UpdatePendingPayload | null) => {
      if (update?.channel === channel) setPending(true);
    };
    setPending(false);
    pageApi.pendingUpdate(channel).then(lifetime.guard(announce), ignoreFailure);
    lifetime.subscribe(pageApi.onUpdatePending, announce);
    lifetime.subscribe(pageApi.onUpdatePendingCleared, (cleared) => {
      if (cleared === channel) setPending(false);
    });
    return lifetime.end;
  }, [channel, appInfo?.channel]);

  return pending;
}
