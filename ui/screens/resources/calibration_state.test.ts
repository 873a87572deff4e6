import { expect, test } from "vitest";
import { configWith } from "../../../tests/ui/fixtures";
import type { ClientSize, Point } from "../../bridge/config";
import type { RuntimeStatus } from "../../bridge/results";
import { patch } from "../../draft/edits";
import { NO_POINT } from "../../vocabulary/points";
import { clearGuildDaily, clearScreenCalibration, guildDailyState, screenState } from "./calibration_state";

const SAVED = { width: 800, height: 600 };
const TALLER = { width: 800, height: 601 };
const MARKED = { x: 799, y: 0 };
const OUTSIDE = { x: 10, y: 600 };

test.each<[ClientSize | null, Point, Point, string, string]>([
  [SAVED, MARKED, MARKED, "Pronto", "Pronto"],
  [SAVED, MARKED, NO_POINT, "Pronto", "Incompleto"],
  [SAVED, OUTSIDE, MARKED, "Pronto", "Incompleto"],
  [TALLER, MARKED, NO_POINT, "Recalibrar", "Recalibrar"],
  [null, MARKED, MARKED, "Salvo", "Salvo"],
])(
  "a window of %o with the points %o and %o reads %s and %s",
  (client_size, renew_pos, confirm_pos, screen, daily) => {
    const status = { client_size } as RuntimeStatus;
    const config = configWith(
      patch("calibration", { client_size: SAVED }),
      patch("guild_daily", { client_size: SAVED, renew_pos, confirm_pos }),
    );
    expect([screenState(config, status), guildDailyState(config, status)]).toEqual([screen, daily]);

    const cleared = clearGuildDaily(clearScreenCalibration(config));
    expect([screenState(cleared, status), guildDailyState(cleared, status)]).toEqual([
      "Não calibrado",
      "Incompleto",
    ]);
  },
);
