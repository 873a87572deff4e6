import type { ClientSize, Config, GuildDailyConfig } from "../../bridge/config";
import type { CalibrationKind, RuntimeStatus } from "../../bridge/results";
import { type DraftProps, patch } from "../../draft/edits";
import { hasArea, hasMousePoint, NO_POINT, NO_SIZE, wasResized } from "../../vocabulary/points";

export interface CalibrationProps extends DraftProps {
  status: RuntimeStatus | null;
  onStartCalibration: (kind: CalibrationKind) => void;
}

export type CalibrationState = "Pronto" | "Recalibrar" | "Salvo" | "Não calibrado" | "Incompleto";

function fitOf(saved: ClientSize, status: RuntimeStatus | null): CalibrationState {
  if (!status?.client_size) return "Salvo";
  return wasResized(saved, status) ? "Recalibrar" : "Pronto";
}

export function screenState({ calibration }: Config, status: RuntimeStatus | null): CalibrationState {
  return hasArea(calibration.client_size) ? fitOf(calibration.client_size, status) : "Não calibrado";
}

export function guildDailyState({ guild_daily }: Config, status: RuntimeStatus | null): CalibrationState {
  const { renew_pos, confirm_pos, client_size } = guild_daily;
  if (!hasMousePoint(renew_pos, client_size)) return "Incompleto";
  const fit = fitOf(client_size, status);
  return fit === "Pronto" && !hasMousePoint(confirm_pos, client_size) ? "Incompleto" : fit;
}

export function guildDailyCount({ renew_pos, confirm_pos, client_size }: GuildDailyConfig): number {
  return [renew_pos, confirm_pos].filter((point) => hasMousePoint(point, client_size)).length;
}

export const clearScreenCalibration = patch("calibration", { client_size: NO_SIZE });

export const clearGuildDaily = patch("guild_daily", {
  renew_pos: NO_POINT,
  confirm_pos: NO_POINT,
  client_size: NO_SIZE,
});
