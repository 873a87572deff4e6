import { expect, test } from "vitest";

import { hudTitle, indicatorTitle, Overlays } from "./support/overlays.ts";
import { type Program, targetsGame } from "./support/program.ts";
import { trigger } from "./support/shortcut.ts";
import { Stage } from "./support/stage.ts";

const stage = new Stage();

// F1 asks for the next action and F5 restarts. Q is the pokestop, W the medicine, E the combo, R the potion
// and T the full defence. The sleeps are short, but long enough for the program to hear a request in them.
function rotationConfig(mode: string, profile: string): string {
  return `${targetsGame}
[general]
active_mode = "${mode}"
use_controller = false
hud_expanded = true

[bindings.hotkeys]
primary_action = "F1"
resync = "F5"

[utility_keys]
pokestop_key = "Q"
medicine_key = "W"
combo_key = "E"
potion_key = "R"
fulldef_key = "T"

[fine_tuning]
team_switch_debounce_ms = 0
sleep_after_tank_combo_ms = 150
sleep_after_switch_ms = 150
sleep_after_combo_ms = 150
hoenn15_skill_gap_ms = 50
hoenn15_sleep_after_part1_ms = 150
hoenn15_sleep_after_part2_ms = 150
hoenn15_guest_sleep_after_ms = 150
${profile}`;
}

const pairs = (cooldown: number) => `
[[rotations.profiles_222]]
pairs = [${Array(3).fill(`{ tank_cd_ms = ${cooldown}, secondary_cd_ms = ${cooldown} }`).join(", ")}]
`;

const trio = `
[[rotations.profiles_15.trios]]
opener_cd_ms = 2000
finisher_cd_ms = 2000
part1_skills = [{ key = "A", cd_ms = 2000 }, { key = "S", cd_ms = 2000 }]
part2_skills = [{ key = "D", cd_ms = 2000 }, { key = "F", cd_ms = 2000 }]
`;

/** Asks for each action once the one before has sent its keys, whether or not it is due yet. */
async function expectLap(config: string, actions: string[]): Promise<Program> {
  const game = await stage.openWindow();
  const program = await stage.start({ config });
  await game.focusAfterStart();

  await trigger(stage.desktop, program, game, "F5");
  const sent = ["1"];
  await expect.poll(() => game.saw()).toBe("1");
  for (const keys of actions) {
    await stage.desktop.press("F1");
    sent.push(...keys.split(" "));
    await expect.poll(() => game.saw()).toBe(sent.join(", "));
  }

  await expect.poll(() => game.held()).toEqual([]);
  expect(await program.quit()).toBe(0);
  return program;
}

test("a lap of 2-2-2 arrives key for key", async () => {
  const program = await expectLap(rotationConfig("rotation_222", pairs(2000)), [
    "Q W E 2 Q W E",
    "3 T Q R",
    "Q W E 4 Q W E",
    "5 T Q R",
    "Q W E 6 Q W E",
    "1 T Q R",
    "Q W E 2 Q W E",
  ]);
  expect(program.logFiles()).toContain("event=CD_PLAN mode=2-2-2");
  expect(program.logFiles()).toContain("event=LAP_SUMMARY lap=1 mode=2-2-2");
});

test("a lap of 1,5 arrives key for key, with a borrowed skill and an automatic part 2", async () => {
  const team = `
[[rotations.profiles_15]]
${trio}guest_skill = { from_team = 2, from_position = "middle", key = "G", cd_ms = 2000 }
${trio}part2_auto_combo = true
`;
  const firstPart = "Q W E 5 Q W G 2 Q W A S R T";
  const program = await expectLap(rotationConfig("rotation_15", team), [
    firstPart,
    "D F 3 Q W E",
    "4 T Q R",
    "Q W E 5 Q W A S R T",
    "E 6 Q W E",
    "1 T Q R",
    firstPart,
  ]);
  expect(program.logFiles()).toContain("event=CD_PLAN mode=1,5");
  expect(program.logFiles()).toContain("event=LAP_SUMMARY lap=1 mode=1,5");
});

test("the indicator shows ready, waiting and armed, and a new game window interrupts", async () => {
  const game = await stage.openWindow();
  const program = await stage.start({ config: rotationConfig("rotation_222", pairs(300_000)) });
  await game.focusAfterStart();
  const overlays = new Overlays(stage.desktop);
  const light = await overlays.shown(indicatorTitle);
  const expectLight = async (name: string, colour: RegExp) => {
    await expect.poll(() => overlays.pixel(light.x + 22, light.y + 22)).toMatch(colour);
    await stage.desktop.screenshot(`rotation-${name}`, game.client);
  };

  await overlays.shown(hudTitle);
  await expectLight("start", /^3.C.6/);
  await trigger(stage.desktop, program, game);
  await expect.poll(() => game.saw()).toBe("Q, W, E, 2, Q, W, E");
  await expectLight("waiting", /^F.[DE].3/);
  await stage.desktop.press("F1");
  await expectLight("armed", /^[AB].6.F/);

  await game.close();
  await program.logged("ROTATION_INTERRUPTED");
  const reopened = await stage.openWindow();
  await overlays.shown(hudTitle);
  await overlays.gone(indicatorTitle);
  await trigger(stage.desktop, program, reopened);
  await stage.desktop.screenshot("rotation-interrupted", reopened.client);
  await stage.desktop.press("F5");
  await expect.poll(() => reopened.saw()).toBe("1");
  await overlays.shown(indicatorTitle);
});
