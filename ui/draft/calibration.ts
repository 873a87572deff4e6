import type { Config } from "../bridge/config";
import type { CalibrationKind } from "../bridge/results";
import { type Edit, patch } from "./edits";

/** Copies from `saved` the fields that make up a calibration of `kind`. */
export function adoptCalibration(kind: CalibrationKind, saved: Config): Edit {
  const { renew_pos, confirm_pos, client_size } = saved.guild_daily;
  switch (kind) {
    case "screen_and_tile":
      return patch("calibration", saved.calibration);
    // The second point completes the saved first one, so each kind takes both.
    case "guild_daily_renew":
    case "guild_daily_confirm":
      return patch("guild_daily", { renew_pos, confirm_pos, client_size });
    case "composite_point":
      return (draft) => draft;
  }
}
