import { expect, test } from "vitest";
import { moveElement } from "./edits";

test.each([
  [0, 2, "bca"],
  [2, 0, "cab"],
  [1, 1, "abc"],
  [0, -1, "abc"],
  [2, 3, "abc"],
  [5, 0, "abc"],
])("moving element %i of abc to %i gives %s", (from, to, expected) => {
  expect(moveElement([..."abc"], from, to).join("")).toBe(expected);
});
