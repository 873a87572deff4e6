import { test } from "vitest";

import { Stage } from "../desktop/support/stage.ts";
import { playAtRandom, timeout } from "./random_use.ts";

const stage = new Stage();

// Wine's Direct2D keeps a few kilobytes for every paint, with or without text, in a program that only
// paints (hud_paints.exe shows it), so flat_memory.soak.ts judges memory.
test("random use leaves nothing stuck or misdirected", { timeout }, async () => {
  await playAtRandom(stage);
});
