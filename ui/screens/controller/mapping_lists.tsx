import type { Config, ControllerButton, MacroMode } from "../../bridge/config";
import { Pill, TONES } from "../../controls/badges";
import { RemoveButton } from "../../controls/button";
import { EmptyNote } from "../../controls/layout";
import { actionFamily, actionLabel, type Family, HOTSPOT_PAINTS } from "./action_looks";
import { BUTTONS } from "./buttons";
import { activeMappings } from "./mappings";

const LEGEND: { paint: Family | "pressed"; label: string }[] = [
  { paint: "sky", label: "Ação do Modo" },
  { paint: "amber", label: "Recursos & Macro" },
  { paint: "violet", label: "Catálogo de Ações" },
  { paint: "cyan", label: "Compostas" },
  { paint: "slate", label: "Movimento (WASD)" },
  { paint: "rose", label: "Chamadas (1–6)" },
  { paint: "pressed", label: "Pressionado agora" },
];

export function MappingLegend({ hasComposites }: { hasComposites: boolean }) {
  return (
    <ul className="flex flex-wrap justify-center gap-x-3 gap-y-1 text-3xs text-slate-400">
      {LEGEND.filter(({ paint }) => hasComposites || paint !== "cyan").map(({ paint, label }) => (
        <li key={paint} className="flex items-center gap-1.5">
          <span
            className={`size-2 rounded-full ${paint === "pressed" ? "shadow-[0_0_8px_#4ade80]" : ""}`}
            style={{ background: HOTSPOT_PAINTS[paint].stroke }}
          />
          {label}
        </li>
      ))}
    </ul>
  );
}

interface ActiveMappingsListProps {
  config: Config;
  mode: MacroMode;
  onSelect: (button: ControllerButton) => void;
  onClear: (button: ControllerButton) => void;
}

export function ActiveMappingsList({ config, mode, onSelect, onClear }: ActiveMappingsListProps) {
  const entries = activeMappings(config.bindings, mode);
  return (
    <div className="inset flex min-w-0 flex-col gap-2 p-2.5">
      <div className="flex items-center justify-between">
        <h2 className="text-xs font-semibold text-slate-200">Mapeamentos ativos</h2>
        <Pill>{entries.length}</Pill>
      </div>
      {entries.length === 0 && (
        <EmptyNote>Nenhum botão atribuído. Clique no controle ao lado para configurar.</EmptyNote>
      )}
      <ul className="grid max-h-80 grid-cols-[repeat(auto-fill,minmax(9rem,1fr))] gap-1 overflow-y-auto empty:hidden">
        {entries.map(([button, action]) => (
          <li key={button} className={`flex items-center rounded-lg border ${TONES[actionFamily(action)]}`}>
            <button
              type="button"
              className="min-w-0 flex-1 rounded-lg py-1 pl-2 text-left text-2xs wrap-anywhere -outline-offset-2 hover:text-white"
              onClick={() => onSelect(button)}
            >
              <strong>{BUTTONS[button].short}</strong> → {actionLabel(action, config)}
            </button>
            <RemoveButton
              label={`Remover mapeamento de ${BUTTONS[button].short}`}
              title="Remover mapeamento"
              onClick={() => onClear(button)}
            />
          </li>
        ))}
      </ul>
    </div>
  );
}
