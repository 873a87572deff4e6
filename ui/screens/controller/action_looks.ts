// The colours and short texts that stand for an action on the diagram.
import type { Config, ControllerAction } from "../../bridge/config";
import { normalizeName } from "../../vocabulary/catalog";
import { bindingActionLabel } from "../../vocabulary/labels";

export type Family = "sky" | "amber" | "violet" | "cyan" | "slate" | "rose";

const KIND_FAMILIES: Record<ControllerAction["kind"], Family> = {
  normal_combo: "sky",
  next_rotation_action: "sky",
  lure_toggle: "amber",
  capture: "amber",
  change_target: "amber",
  guild_daily: "amber",
  cycle_mode: "amber",
  resync_rotation: "amber",
  catalog_action: "violet",
  composite: "cyan",
  move: "slate",
  call_pokemon: "rose",
};

export function actionFamily(action: ControllerAction): Family {
  return KIND_FAMILIES[action.kind];
}

export interface Paint {
  fill: string;
  stroke: string;
  "stroke-width": number;
}

function paint(fill: string, stroke: string, width: number): Paint {
  return { fill, stroke, "stroke-width": width };
}

export const HOTSPOT_PAINTS: Record<Family | "pressed" | "selected" | "idle", Paint> = {
  pressed: paint("rgba(34, 197, 94, 0.58)", "#4ade80", 3.4),
  selected: paint("rgba(56, 189, 248, 0.36)", "#f8fafc", 3.2),
  slate: paint("rgba(148, 163, 184, 0.24)", "#cbd5e1", 2.4),
  amber: paint("rgba(245, 158, 11, 0.38)", "#fbbf24", 2.6),
  sky: paint("rgba(14, 165, 233, 0.42)", "#38bdf8", 2.8),
  rose: paint("rgba(244, 63, 94, 0.38)", "#fb7185", 2.6),
  cyan: paint("rgba(6, 182, 212, 0.42)", "#22d3ee", 2.8),
  violet: paint("rgba(139, 92, 246, 0.42)", "#a78bfa", 2.8),
  idle: paint("rgba(15, 23, 42, 0.32)", "rgba(148, 163, 184, 0.22)", 1.3),
};

export const BADGE_COLOURS: Record<Family, { background: string; border: string; text: string }> = {
  slate: { background: "#334155", border: "#cbd5e1", text: "#f8fafc" },
  amber: { background: "#92400e", border: "#fcd34d", text: "#fffbeb" },
  sky: { background: "#0369a1", border: "#7dd3fc", text: "#f0f9ff" },
  rose: { background: "#9f1239", border: "#fda4af", text: "#fff1f2" },
  violet: { background: "#5b21b6", border: "#c4b5fd", text: "#f5f3ff" },
  cyan: { background: "#155e75", border: "#67e8f9", text: "#ecfeff" },
};

const MAX_BADGE_LENGTH = 10;
const GLYPH_LENGTH = 4;

const BADGE_TEXTS: Partial<Record<ControllerAction["kind"], string>> = {
  normal_combo: "Combo",
  cycle_mode: "Modo",
  resync_rotation: "Reiniciar",
};

const PLAIN_GLYPHS = {
  lure_toggle: "LUR",
  capture: "CAP",
  change_target: "ALV",
  guild_daily: "DLY",
  normal_combo: "⚡",
  next_rotation_action: "▶",
  resync_rotation: "↻",
  cycle_mode: "MOD",
};

const CATALOG_GLYPHS = new Map([
  ["buff", "BUF"],
  ["poção", "POT"],
  ["pocao", "POT"],
]);

function firstCharacters(text: string, count: number): string {
  return [...text].slice(0, count).join("");
}

export function actionLabel(action: ControllerAction, config: Config): string {
  return bindingActionLabel(action, config.movement_keys, config.composite_actions);
}

export function badgeText(action: ControllerAction, config: Config): string {
  const text = BADGE_TEXTS[action.kind] ?? actionLabel(action, config);
  return [...text].length > MAX_BADGE_LENGTH ? `${firstCharacters(text, MAX_BADGE_LENGTH - 1)}…` : text;
}

/** What fits into one zone of a stick. */
export function hotspotGlyph(action: ControllerAction, config: Config): string {
  switch (action.kind) {
    case "move":
      return config.movement_keys[action.direction];
    case "call_pokemon":
      return `#${action.slot}`;
    case "composite": {
      const name = config.composite_actions.find(({ id }) => id === action.id)?.name.trim();
      return firstCharacters(name || `C${action.id}`, GLYPH_LENGTH);
    }
    case "catalog_action":
      return (
        CATALOG_GLYPHS.get(normalizeName(action.action_name)) ??
        firstCharacters(action.action_name, GLYPH_LENGTH)
      );
    default:
      return PLAIN_GLYPHS[action.kind];
  }
}
