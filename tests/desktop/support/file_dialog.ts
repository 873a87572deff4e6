import { type Desktop, windowsPath } from "./desktop.ts";
import { sleep, until } from "./wait.ts";

/** Types a path of this machine into one of the program's file dialogs, or with null cancels it. */
export async function answerFileDialog(
  desktop: Desktop,
  verb: "Importar" | "Exportar",
  path: string | null,
): Promise<void> {
  const title = `${verb} configura.*`;
  const closed = async () => (await desktop.windows(title)).length === 0;
  await desktop.xdotool("windowactivate", "--sync", await desktop.window(title));
  // The dialog drops keys for a moment after it shows, so the answer is repeated until it closes.
  await until("the dialog to close", async () => {
    await sleep(600);
    if (await closed()) return true;
    if (path !== null) {
      await desktop.press("alt+n", "Home", "shift+End");
      await desktop.xdotool("type", windowsPath(path));
    }
    await desktop.press(path === null ? "Escape" : "Return");
    return until("a reaction", closed, 10_000).catch(() => false);
  });
}
