import { expect, test } from "vitest";
import { deepEqual, threeWayMerge } from "./merge";

test.each<[unknown, unknown, boolean]>([
  [{ a: [1, { b: null }], c: "" }, { c: "", a: [1, { b: null }] }, true],
  [[1, 2], [1, 2, 3], false],
  [{ a: 1 }, { a: 1, b: 2 }, false],
  [{ a: undefined }, { b: undefined }, false],
  [{}, [], false],
  [null, {}, false],
])("deepEqual(%j, %j) is %s", (a, b, equal) => {
  expect(deepEqual(a, b)).toBe(equal);
});

test.each<[string, object, object, object, object]>([
  [
    "edits of different fields both hold",
    { s: { a: 1, b: 1 } },
    { s: { a: 2, b: 1 } },
    { s: { a: 1, b: 3 } },
    { s: { a: 2, b: 3 } },
  ],
  ["my edit of the same field wins", { a: 1 }, { a: 2 }, { a: 3 }, { a: 2 }],
  ["my list wins whole", { l: [1, 1] }, { l: [2, 1] }, { l: [1, 3] }, { l: [2, 1] }],
  ["my deletion wins over their change", { a: 1 }, {}, { a: 2, b: 1 }, { b: 1 }],
  ["their deletion holds beside my new key", { a: 1 }, { a: 1, b: { c: 1 } }, {}, { b: { c: 1 } }],
  ["my edit brings back what they removed", { a: { b: 1 } }, { a: { b: 2 } }, { a: null }, { a: { b: 2 } }],
])("in a merge, %s", (_, base, mine, theirs, merged) => {
  expect(threeWayMerge(base, mine, Object.freeze(theirs))).toStrictEqual(merged);
});
