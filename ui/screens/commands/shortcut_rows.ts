import type { Config, HotkeySlot } from "../../bridge/config";
import type { CaptureTarget } from "../../draft/hotkeys";
import { sameName } from "../../vocabulary/catalog";
import { compositeLabel } from "../../vocabulary/labels";
import { compositeSummary } from "./composites";

const HOTKEY_SLOT_ROWS: { slot: HotkeySlot; label: string; hint: string }[] = [
  {
    slot: "primary_action",
    label: "Ação Principal",
    hint: "Compartilhado entre Combo Simples, 2-2-2 e 1,5 (executa no verde ou arma antes)",
  },
  { slot: "lure_toggle", label: "Alternar Lure", hint: "Liga ou desliga o Pokémon Segue (2 tiles à frente)" },
  {
    slot: "guild_daily",
    label: "Guild Daily",
    hint: "Executa os dois cliques calibrados (Renovar → Confirmar)",
  },
  {
    slot: "cycle_mode",
    label: "Trocar Modo",
    hint: "Alterna apenas entre modos configurados (pula modos incompletos)",
  },
  {
    slot: "resync",
    label: "Reiniciar Rotação",
    hint: "Zera cooldowns, P50, volta ao Time 1 e chama o Pokémon 1 (2-2-2 e 1,5)",
  },
];

export interface ShortcutRow {
  target: CaptureTarget;
  label: string;
  hint: string;
  hotkey: string;
}

/** The named shortcuts, then one for each composite action. */
export function shortcutRows(config: Config): ShortcutRow[] {
  const composites = config.composite_actions;
  return [
    ...HOTKEY_SLOT_ROWS.map(({ slot, ...texts }): ShortcutRow => ({
      target: { kind: "slot", slot },
      hotkey: config.bindings.hotkeys[slot] ?? "",
      ...texts,
    })),
    ...composites.map(({ id, hotkey, steps }): ShortcutRow => ({
      target: { kind: "composite", id },
      hotkey,
      label: compositeLabel(id, composites),
      hint: compositeSummary(steps, config),
    })),
  ];
}

export function conflictText(row: ShortcutRow, rows: ShortcutRow[]): string | null {
  const owners = rows.filter((other) => other !== row && sameName(other.hotkey, row.hotkey));
  if (row.hotkey.trim() === "" || owners.length === 0) return null;
  return `Conflito: mesmo atalho de ${owners.map(({ label }) => label).join(", ")}.`;
}
