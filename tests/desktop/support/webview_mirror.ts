// Makes the stand-in's window usable by a person: pictures of the page go there, input comes back.
import type { CDPSession, Page } from "playwright-core";

export type WindowInput = { modifiers: number } & (
  | { action: "move"; x: number; y: number }
  | { action: "press" | "release" }
  | { action: "wheel"; y: number }
  | { action: "rawKeyDown" | "keyUp" | "char"; key: number }
);

const namedKeys: Record<number, string> = {
  8: "Backspace",
  9: "Tab",
  13: "Enter",
  16: "Shift",
  17: "Control",
  27: "Escape",
  32: "Space",
  33: "PageUp",
  34: "PageDown",
  35: "End",
  36: "Home",
  37: "ArrowLeft",
  38: "ArrowUp",
  39: "ArrowRight",
  40: "ArrowDown",
  45: "Insert",
  46: "Delete",
};

function describeKey(virtualKey: number): { key: string; code: string } {
  const character = String.fromCharCode(virtualKey);
  if (/[A-Z]/.test(character)) return { key: character.toLowerCase(), code: `Key${character}` };
  if (/\d/.test(character)) return { key: character, code: `Digit${character}` };
  const name =
    virtualKey >= 0x70 && virtualKey <= 0x87 ? `F${virtualKey - 0x6f}` : (namedKeys[virtualKey] ?? "");
  return { key: name === "Space" ? " " : name, code: name };
}

/** Sends the next picture only when the last one has been shown. */
export async function mirrorPage(
  session: CDPSession,
  show: (png: string) => Promise<unknown>,
): Promise<void> {
  session.on("Page.screencastFrame", ({ data, sessionId }) => {
    show(data)
      .then(() => session.send("Page.screencastFrameAck", { sessionId }))
      .catch(() => {});
  });
  await session.send("Page.startScreencast", { format: "png" });
}

export async function replayInput(page: Page, session: CDPSession, input: WindowInput): Promise<void> {
  switch (input.action) {
    case "move":
      return page.mouse.move(input.x, input.y);
    case "press":
      return page.mouse.down();
    case "release":
      return page.mouse.up();
    case "wheel":
      return page.mouse.wheel(0, input.y);
  }
  const { action: type, key, modifiers } = input;
  const details =
    type === "char"
      ? { text: String.fromCharCode(key) }
      : { ...describeKey(key), windowsVirtualKeyCode: key };
  await session.send("Input.dispatchKeyEvent", { type, modifiers, ...details });
}
