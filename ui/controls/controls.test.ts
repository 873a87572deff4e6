import { expect, test } from "vitest";
import { chordFromKeyEvent } from "./chord";
import { integerInRange, settledInteger } from "./number_text";
import { popoverPosition } from "./popover_position";
import { firstCharacters, fittingInsertion, withinLength } from "./text_field";

test.each([
  ["KeyA", "A"],
  ["Digit7", "7"],
  ["F12", "F12"],
  ["Numpad0", "Numpad0"],
  ["NumpadEnter", "Enter"],
  ["BracketLeft", "LeftBracket"],
  ["F13", null],
  ["NumpadAdd", null],
  ["Escape", null],
  ["ShiftLeft", null],
])("the key code %s is named %s", (code, name) => {
  expect(chordFromKeyEvent({ code, ctrlKey: false, altKey: false, shiftKey: false })).toBe(name);
  expect(chordFromKeyEvent({ code, ctrlKey: true, altKey: true, shiftKey: true })).toBe(
    name && `Ctrl+Alt+Shift+${name}`,
  );
});

test.each([
  ["12.7", 12, 12],
  ["-12.7", -12, -12],
  ["-0.5", 0, 0],
  ["600", null, 500],
  ["-600", null, -20],
  [" ", null, 25],
  ["1e999", null, 25],
])("in a field of -20 to 500, '%s' commits %s and settles on %s", (text, typed, settled) => {
  const range = { min: -20, max: 500 };
  expect(integerInRange(text, range)).toBe(typed);
  expect(settledInteger(text, range, 25)).toBe(settled);
});

test.each([
  ["under its button", 400, 100, { left: 264, top: 124 }],
  ["above it near the bottom", 400, 560, { left: 264, top: 412 }],
  ["clear of the right edge", 880, 100, { left: 602, top: 124 }],
  ["clear of the left edge", 0, 100, { left: 10, top: 124 }],
])("a popover stands %s", (_, left, top, position) => {
  expect(popoverPosition({ left, top, bottom: top + 16, width: 16 }, 140, 900, 630)).toEqual(position);
});

test.each([
  ["Lendário", 4, "Lend"],
  ["🔥".repeat(24), 24, "🔥".repeat(24)],
  ["🔥".repeat(25), 24, "🔥".repeat(24)],
])("%s cut to %i characters is %s", (text, count, kept) => {
  expect(firstCharacters(text, count)).toBe(kept);
});

const full = "🔥".repeat(22) + "ab";
test.each([
  ["a letter into a full name", full, 4, 4, "x", ""],
  ["a letter over a selected emoji", full, 0, 2, "x", "x"],
  ["a paste where one character is free", full.slice(0, -1), 2, 2, "xyz", "x"],
  ["emoji into a short name", "T1", 2, 2, "🔥".repeat(30), "🔥".repeat(22)],
])("of %s, what fits in 24 characters is kept", (_, text, start, end, inserted, fitting) => {
  expect(fittingInsertion(text, start, end, inserted, 24)).toBe(fitting);
});

test.each([
  ["a composition in the middle gives up its end", "T🔥にほんR", 6, 4, "T🔥にR", 4],
  ["a text at the end loses its last characters", "TierXYZ", 7, 4, "Tier", 4],
  ["a text that fits stays as it is", "🔥🔥", 2, 2, "🔥🔥", 2],
  ["with the caret at the start, the end goes", "abcdef", 0, 4, "abcd", 0],
])("%s", (_, text, caret, maxLength, fitted, fittedCaret) => {
  expect(withinLength(text, caret, maxLength)).toEqual({ text: fitted, caret: fittedCaret });
});
