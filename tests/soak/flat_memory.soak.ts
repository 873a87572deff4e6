import { expect, test } from "vitest";

import { Stage } from "../desktop/support/stage.ts";
import { playAtRandom, timeout } from "./random_use.ts";

const stage = new Stage();

// Without a renderer Wine has no Direct2D device, and the memory that is left to grow is the program's own.
// The display then draws nothing, as CreateDCRenderTarget fails: hud_paints.exe weighs its paints instead.
test("memory stays flat under random use", { timeout }, async () => {
  expect(await playAtRandom(stage, { WINE_D3D_CONFIG: "renderer=no3d" })).toBeLessThan(1);
});
