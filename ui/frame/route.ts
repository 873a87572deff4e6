import type { MacroMode } from "../bridge/config";

// The first sub-tab of each screen is its default. Mind that "controle" is the screen Comandos, and "gamepad" the screen Controle.
const SUB_TABS = {
  conta: ["atualizacoes"],
  geral: ["janela", "hud", "teclado", "raridades", "arquivos"],
  controle: ["acoes", "compostas", "movimento", "chamadas"],
  gamepad: ["normal", "rotation_222", "rotation_15"],
  base_actions: ["lure", "captura", "daily"],
  normal: [null],
  rotation_222: ["geral", "perfis", "sequencia"],
  rotation_15: ["geral", "perfis", "sequencia"],
  advanced: ["timer", "animacoes", "fisica"],
} as const;

export type ScreenId = keyof typeof SUB_TABS;
export type SubTab<S extends ScreenId> = (typeof SUB_TABS)[S][number];
export type Route = { [S in ScreenId]: { screen: S; subTab: SubTab<S> } }[ScreenId];

/** The screen that configures each mode, which is also the mode's sub-tab on the controller screen. */
export const MODE_SCREENS = {
  simple_combo: "normal",
  rotation_222: "rotation_222",
  rotation_15: "rotation_15",
} as const satisfies Record<MacroMode, ScreenId>;

/** The screens that open on the start-up address's sub-tab every time they are shown. */
const FOLLOW_START_ROUTE: ScreenId[] = ["base_actions", "rotation_222", "rotation_15"];

function routeTo(screen: ScreenId, subTab?: string): Route {
  const accepted: readonly (string | null)[] = SUB_TABS[screen];
  return { screen, subTab: accepted.find((id) => id === subTab) ?? accepted[0] } as Route;
}

/** Reads "#screen/sub-tab". */
export function parseHashRoute(hash: string): Route {
  const [screen = "", ...rest] = hash.replace(/^#/, "").split("/");
  return Object.hasOwn(SUB_TABS, screen) ? routeTo(screen as ScreenId, rest.join("/")) : routeTo("geral");
}

/** Where choosing `screen` in the sidebar leads. */
export function selectedRoute(screen: ScreenId, start: Route, runtimeMode: MacroMode): Route {
  if (screen === start.screen && FOLLOW_START_ROUTE.includes(screen)) return start;
  return routeTo(screen, screen === "gamepad" ? MODE_SCREENS[runtimeMode] : undefined);
}

export interface Navigation {
  onSelectTab: (screen: ScreenId) => void;
  onOpenGeneral: (subTab: SubTab<"geral">) => void;
  onOpenCommands: (subTab: SubTab<"controle">) => void;
  onOpenGamepad: (subTab: SubTab<"gamepad">) => void;
  onOpenAdvanced: (subTab: SubTab<"advanced">) => void;
}
