import { test } from "vitest";

import { Stage } from "../desktop/support/stage.ts";
import { playAtRandom, timeout } from "./random_use.ts";

const stage = new Stage();

// Wine's Direct2D keeps some memory for each text that it draws, so flat_memory.soak.ts judges that.
test("random use leaves nothing stuck or misdirected", { timeout }, async () => {
  await playAtRandom(stage);
});
