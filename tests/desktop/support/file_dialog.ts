import { type Desktop, windowsPath } from "./desktop.ts";
import { sleep, until } from "./wait.ts";

/** Types `path` into the file dialog whose title begins with `title`, and accepts it. */
export async function answerFileDialog(desktop: Desktop, title: string, path: string): Promise<void> {
  const pattern = `${title} .*`;
  const dialog = await desktop.window(pattern);
  await desktop.xdotool("windowactivate", "--sync", dialog);
  // Nothing tells when its name field has taken the focus.
  await sleep(600);
  await desktop.xdotool("type", windowsPath(path));
  await desktop.press("Return");
  await until(`the dialog "${title}" to close`, async () => (await desktop.windows(pattern)).length === 0);
}
