import { useState } from "preact/hooks";
import type { TargetWindowConfig } from "../../bridge/config";
import type { WindowInfo } from "../../bridge/results";
import { Button } from "../../controls/button";
import type { Help } from "../../controls/help_popover";
import { Card, CardHeader, FieldLabel } from "../../controls/layout";
import { TextField } from "../../controls/text_field";
import { type DraftProps, patch } from "../../draft/edits";

const FIELDS: { key: keyof TargetWindowConfig; label: string; placeholder: string; help?: Help }[] = [
  { key: "title", label: "Título da janela", placeholder: "Ex.: PokeAlliance - Personagem" },
  {
    key: "executable_path",
    label: "Executável do jogo",
    placeholder: "Ex.: PokeAlliance_dx.exe",
    help: {
      label: "Executável do jogo",
      scope: "Identificação do jogo",
      text: "Nome (ex.: PokeAlliance_dx.exe) ou caminho completo do programa. Ajuda o Trevale a não confundir o jogo com outras janelas de título parecido.",
    },
  },
  {
    key: "class_name",
    label: "Classe da janela (avançado)",
    placeholder: "Ex.: PokeAllianceV3",
    help: {
      label: "Classe da janela",
      scope: "Identificação do jogo",
      text: "Identificador interno da janela no Windows. Preenchido automaticamente ao escolher o jogo na lista acima; só precisa editar se o cliente mudar.",
    },
  },
];

interface TargetWindowCardProps extends DraftProps {
  windows: WindowInfo[];
  onRefreshWindows: () => Promise<void>;
}

export function TargetWindowCard(props: TargetWindowCardProps) {
  return (
    <Card>
      <CardHeader
        title="Janela-alvo do jogo"
        hint="Escolha a janela aberta do PokeAlliance para rastrear foco e envio em 2º monitor automaticamente."
      />
      <WindowPicker {...props} />
      <div className="grid gap-3 @min-[540px]:grid-cols-2">
        {FIELDS.map(({ key, label, placeholder, help }) => (
          <div key={key} className="flex flex-col gap-1.5 first:col-span-full">
            <FieldLabel htmlFor={`target-${key}`} help={help}>
              {label}
            </FieldLabel>
            <TextField
              id={`target-${key}`}
              className={key === "executable_path" ? "font-mono" : ""}
              placeholder={placeholder}
              value={props.config.target_window[key]}
              onChange={(text) => props.onChange(patch("target_window", { [key]: text }))}
            />
          </div>
        ))}
      </div>
    </Card>
  );
}

function windowLabel({ title, executable_path }: WindowInfo): string {
  return `${title} (${executable_path.split(/[\\/]/).at(-1) || "sem exe"})`;
}

function WindowPicker({ windows, onChange, onRefreshWindows }: TargetWindowCardProps) {
  const [refreshing, setRefreshing] = useState(false);

  const refresh = () => {
    setRefreshing(true);
    void onRefreshWindows().finally(() => setRefreshing(false));
  };
  const choose = (picker: HTMLSelectElement) => {
    const chosen = picker.value === "" ? undefined : windows[Number(picker.value)];
    picker.value = "";
    if (!chosen) return;
    const { title, executable_path, class_name } = chosen;
    onChange(patch("target_window", { title, executable_path, class_name }));
  };

  return (
    <div className="flex gap-2">
      <select
        aria-label="Escolher janela aberta"
        className="field w-0 flex-1"
        onChange={(event) => choose(event.currentTarget)}
      >
        <option value="">{`— Escolher janela aberta (${windows.length}) —`}</option>
        {windows.map((info, index) => (
          <option value={index}>{windowLabel(info)}</option>
        ))}
      </select>
      <Button variant="accent" className="min-w-26" disabled={refreshing} onClick={refresh}>
        {refreshing ? "Buscando..." : "Atualizar"}
      </Button>
    </div>
  );
}
