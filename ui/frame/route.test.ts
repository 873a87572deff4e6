import { expect, test } from "vitest";
import { parseHashRoute, selectedRoute } from "./route";

test.each([
  ["#controle/compostas", "controle", "compostas"],
  ["#controle/xyz", "controle", "acoes"],
  ["#geral/hud/more", "geral", "janela"],
  ["#xyz/hud", "geral", "janela"],
  ["#constructor", "geral", "janela"],
  ["", "geral", "janela"],
])("the address '%s' opens %s on %s", (hash, screen, subTab) => {
  expect(parseHashRoute(hash)).toEqual({ screen, subTab });
});

test.each([
  ["geral", "#geral/hud", "janela"],
  ["base_actions", "#base_actions/daily", "daily"],
  ["rotation_15", "#rotation_222/perfis", "geral"],
  ["gamepad", "#gamepad/normal", "rotation_15"],
] as const)(
  "the sidebar's %s, after a start at %s and while 1,5 runs, opens on %s",
  (screen, hash, subTab) => {
    expect(selectedRoute(screen, parseHashRoute(hash), "rotation_15")).toEqual({ screen, subTab });
  },
);
