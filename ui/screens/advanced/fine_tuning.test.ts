import { expect, test } from "vitest";
import { configWith } from "../../../tests/ui/fixtures";
import { patch } from "../../draft/edits";
import { FINE_TUNING_DEFAULTS } from "../../vocabulary/defaults";
import { changedCount, groupFields, resetGroup } from "./fine_tuning";

const GROUPS = ["tempos", "animacoes", "fisica"] as const;

test("every timing has exactly one field", () => {
  expect(
    GROUPS.flatMap(groupFields)
      .map((field) => field.key)
      .sort(),
  ).toEqual(Object.keys(FINE_TUNING_DEFAULTS).sort());
});

test("a reset restores its own group and no other", () => {
  const changeAll = patch(
    "fine_tuning",
    Object.fromEntries(Object.entries(FINE_TUNING_DEFAULTS).map(([key, value]) => [key, value + 1])),
  );
  const { fine_tuning } = configWith(changeAll, resetGroup("animacoes"));
  expect(GROUPS.map((group) => changedCount(group, fine_tuning))).toEqual([2, 0, 11]);
});
