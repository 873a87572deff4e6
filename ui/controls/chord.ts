import type { Chord } from "../bridge/config";

type KeyPress = Pick<KeyboardEvent, "code" | "ctrlKey" | "altKey" | "shiftKey">;

const MODIFIER_CODE = /^((Shift|Control|Alt|Meta)(Left|Right)|(Caps|Num|Scroll)Lock)$/;
const LETTER_OR_DIGIT_CODE = /^(Key[A-Z]|Digit\d)$/;
const NUMBERED_CODE = /^(F[1-9]|F1[0-2]|Numpad\d)$/;

// prettier-ignore
const CODES_THAT_ARE_NAMES = [
  "Space", "Tab", "Enter", "Backspace", "Insert", "Delete", "Home", "End", "PageUp", "PageDown",
  "Minus", "Equal", "Semicolon", "Quote", "Comma", "Period", "Slash", "Backslash",
];

const RENAMED_CODES: Record<string, string> = {
  NumpadEnter: "Enter",
  ArrowUp: "Up",
  ArrowDown: "Down",
  ArrowLeft: "Left",
  ArrowRight: "Right",
  BracketLeft: "LeftBracket",
  BracketRight: "RightBracket",
  Backquote: "Grave",
};

function keyName(code: string): string | undefined {
  if (LETTER_OR_DIGIT_CODE.test(code)) return code.at(-1);
  return NUMBERED_CODE.test(code) || CODES_THAT_ARE_NAMES.includes(code) ? code : RENAMED_CODES[code];
}

export function isModifierCode(code: string): boolean {
  return MODIFIER_CODE.test(code);
}

/** Keys are named by their place on the keyboard, as the host sends them, whatever the layout makes them type. */
export function chordFromKeyEvent({ code, ctrlKey, altKey, shiftKey }: KeyPress): Chord | null {
  const name = keyName(code);
  if (!name) return null;
  return [ctrlKey && "Ctrl", altKey && "Alt", shiftKey && "Shift", name].filter(Boolean).join("+");
}
