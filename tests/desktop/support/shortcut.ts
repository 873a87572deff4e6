import type { Desktop } from "./desktop.ts";
import type { PracticeWindow } from "./practice_window.ts";
import type { Program } from "./program.ts";
import { until } from "./wait.ts";

/**
 * Presses a shortcut until the program takes it: it hears of a new foreground window a moment after that
 * window does, and until then the key passes. What the game saw before is forgotten.
 */
export async function trigger(
  desktop: Desktop,
  program: Program,
  game: PracticeWindow,
  key = "F1",
): Promise<void> {
  const triggers = () => program.records("HOTKEY_TRIGGER").length;
  const before = triggers();
  const last = key.split("+").at(-1);
  await until(`${key} to be taken`, async () => {
    game.clear();
    await desktop.press(key);
    await until(
      `${key} to arrive`,
      () => triggers() > before || game.inputs.some((input) => input.name === last && !input.down),
    );
    return triggers() > before;
  });
}
