import { useState } from "preact/hooks";
import { ConfirmDialog, type Prompt } from "../../controls/confirm_dialog";
import { SubTabBar } from "../../controls/sub_tab_bar";
import { type DraftProps, type Edit, patch } from "../../draft/edits";
import type { Navigation, SubTab } from "../../frame/route";
import { changedCount, resetGroup } from "./fine_tuning";
import { FineTuningSection } from "./fine_tuning_section";
import { TimerPanel } from "./timer_panel";

const RESETS: Record<SubTab<"advanced">, Prompt & { edit: Edit }> = {
  timer: {
    title: "Restaurar padrão do Motor de Tempo?",
    description:
      "Timer de Cooldown e Ritmo Adaptativo voltarão ligados. O Indicador Circular e as Raridades agora ficam em Geral.",
    confirmLabel: "Restaurar Motor",
    edit: patch("rotations", { timer_enabled: true, adaptive_rhythm_enabled: true }),
  },
  animacoes: {
    title: "Restaurar padrão de Esperas das Rotações?",
    description:
      "Todas as esperas de saída da Ball, combos, skills e bloqueio de duplo clique das Rotações 2-2-2 e 1,5 voltarão aos valores originais recomendados.",
    confirmLabel: "Restaurar Esperas",
    edit: resetGroup("animacoes"),
  },
  fisica: {
    title: "Restaurar padrão de Motor de Cooldown & Ritmo?",
    description:
      "Física do servidor, blocos de 2 s na Ball, margens do planejador e parâmetros do Ritmo Adaptativo (P50) voltarão aos valores originais recomendados.",
    confirmLabel: "Restaurar Cooldown & Ritmo",
    edit: resetGroup("fisica"),
  },
};

interface AdvancedScreenProps extends DraftProps, Pick<Navigation, "onOpenGeneral"> {
  initialSubTab: SubTab<"advanced">;
}

export function AdvancedScreen({ config, initialSubTab, onChange, onOpenGeneral }: AdvancedScreenProps) {
  const [subTab, setSubTab] = useState(initialSubTab);
  const [confirming, setConfirming] = useState(false);
  const editor = { config, onChange, onRequestReset: () => setConfirming(true) };
  const { edit: reset, ...prompt } = RESETS[subTab];

  return (
    <>
      <SubTabBar
        active={subTab}
        onChange={setSubTab}
        items={[
          { id: "timer", label: "Motor" },
          {
            id: "animacoes",
            label: "Esperas",
            badge: changedCount("animacoes", config.fine_tuning) || undefined,
          },
          {
            id: "fisica",
            label: "Cooldown & Ritmo",
            badge: changedCount("fisica", config.fine_tuning) || undefined,
          },
        ]}
      />
      {subTab === "timer" ? (
        <TimerPanel {...editor} onOpenGeneral={onOpenGeneral} />
      ) : (
        <FineTuningSection {...editor} group={subTab} />
      )}
      <ConfirmDialog
        {...prompt}
        open={confirming}
        tone="warning"
        onConfirm={() => {
          onChange(reset);
          setConfirming(false);
        }}
        onCancel={() => setConfirming(false)}
      />
    </>
  );
}
