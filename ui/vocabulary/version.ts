import type { UpdateChannel } from "../bridge/config";
import type { AppInfo, UpdateCheckResult } from "../bridge/results";

export function normalizeChannel(channel: string | null | undefined): UpdateChannel {
  return channel?.trim().toLowerCase() === "nightly" ? "nightly" : "stable";
}

export function pendingForChannel(
  result: UpdateCheckResult | null,
  channel: UpdateChannel,
): UpdateCheckResult | null {
  return result?.channel === channel ? result : null;
}

/** A nightly version is too long for the sidebar, so `display` leaves its build number out. */
export function versionDisplay(info: AppInfo | null): { display: string; full: string; isNightly: boolean } {
  const version = info?.version.trim() ?? "";
  const isNightly = info !== null && (info.nightly || normalizeChannel(info.channel) === "nightly");
  if (version === "") return { display: "v—", full: "v—", isNightly };

  const full = `v${version}`;
  const release = version.split("-nightly")[0] || version;
  return { display: isNightly ? `v${release}-nightly` : full, full, isNightly };
}
