import { beforeEach, expect, test, vi } from "vitest";
import { configWith, snapshotOf, stubLocalStorage } from "../../tests/ui/fixtures";
import { patch } from "./edits";
import { ConfigDraftStore, DRAFT_STORAGE_KEY } from "./store";

const controllerOff = patch("general", { use_controller: false });
const hudExpanded = patch("general", { hud_expanded: true });
const timerOff = patch("rotations", { timer_enabled: false });

let storage: Map<string, string>;
beforeEach(() => {
  storage = stubLocalStorage();
});

function openPage(snapshot = snapshotOf(1)): ConfigDraftStore {
  const store = new ConfigDraftStore();
  store.receive(snapshot);
  return store;
}

test("a newer snapshot merges under the unsaved edits, and any other is ignored", () => {
  const store = openPage();
  store.update(controllerOff);
  store.receive(snapshotOf(2, hudExpanded));
  store.receive(snapshotOf(2, timerOff));
  store.receive(snapshotOf(1, timerOff));
  expect(store.config).toEqual(configWith(controllerOff, hudExpanded));

  store.discard();
  expect(store.config).toEqual(configWith(hudExpanded));
});

test("a save's reply that comes after a later change by the host does not undo that change", () => {
  const store = openPage();
  store.update(controllerOff);
  store.receive(snapshotOf(3, controllerOff, hudExpanded));
  store.receive(snapshotOf(2, controllerOff), configWith(controllerOff));
  expect(store.read()).toEqual({
    saved: snapshotOf(3, controllerOff, hudExpanded),
    draft: configWith(controllerOff, hudExpanded),
  });
});

test("the draft is stored only while it differs from what is saved", () => {
  const store = openPage();
  store.update(controllerOff);
  expect([store.hasUnsavedChanges, storage.size]).toEqual([true, 1]);
  store.update(patch("general", { use_controller: true }));
  expect([store.hasUnsavedChanges, storage.size]).toEqual([false, 0]);
});

test("a draft outlives its page but not its run of the program", () => {
  openPage().update(controllerOff);
  expect(openPage(snapshotOf(2, hudExpanded)).config).toEqual(configWith(controllerOff, hudExpanded));

  expect(openPage({ ...snapshotOf(1), session: "next run" }).config).toEqual(configWith());
  expect(storage.size).toBe(0);
});

test.each(["{", "7", "{}", JSON.stringify({ saved: snapshotOf(1), draft: null })])(
  "unreadable stored draft %# counts as none",
  (text) => {
    storage.set(DRAFT_STORAGE_KEY, text);
    expect(openPage().config).toEqual(configWith());
  },
);

test("editing goes on when the storage is full", () => {
  vi.spyOn(localStorage, "setItem").mockImplementation(() => {
    throw new Error("quota exceeded");
  });
  const store = openPage();
  store.update(timerOff);
  expect(store.config).toEqual(configWith(timerOff));
});
