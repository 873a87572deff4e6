import { expect, test } from "vitest";

import { Stage } from "../desktop/support/stage.ts";
import { playAtRandom, timeout } from "./random_use.ts";

const stage = new Stage();

// Without OpenGL Wine has no Direct2D device, and the memory that is left to grow is the program's own.
test("memory stays flat under random use", { timeout }, async () => {
  expect(await playAtRandom(stage, { __GLX_VENDOR_LIBRARY_NAME: "none" })).toBeLessThan(1);
});
