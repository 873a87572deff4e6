import type { Config } from "../../bridge/config";
import { Button } from "../../controls/button";
import type { Help } from "../../controls/help_popover";
import { Callout, SettingRow } from "../../controls/layout";
import { NumberField } from "../../controls/number_field";
import { ReadinessCard } from "../../controls/readiness_card";
import { type DraftProps, patch } from "../../draft/edits";
import { useModeReadiness } from "../../draft/evaluation";
import { DEFAULT_IMMEDIATE_STEPS, DEFAULT_POST_COMBO_STEPS, stepIntervalMs } from "../../vocabulary/defaults";
import { StepSequenceEditor } from "./step_sequence_editor";
import { type ComboLinks, readinessAction, type StepsEdit } from "./steps";

const DELAY_HELP: Help = {
  label: "Atraso do pós-combo",
  scope: "Só Combo Simples",
  text: "Quanto tempo após terminar a sequência principal o macro aguarda para disparar o pós-combo (ex.: Revive → FullDef). Coloque 0 para desativar. Disparar outro combo antes do fim cancela o agendamento anterior.",
};

interface SimpleComboScreenProps extends DraftProps, ComboLinks {
  controllerEnabled: boolean;
}

export function SimpleComboScreen({ config, controllerEnabled, onChange, ...links }: SimpleComboScreenProps) {
  const readiness = useModeReadiness("simple_combo");
  const delayMs = config.normal_combo.revive_after_ms;
  const editorOf = (list: "immediate_steps" | "post_combo_steps") => ({
    config,
    steps: config.normal_combo[list],
    stepDelayMs: stepIntervalMs(config.fine_tuning),
    onChange: (edit: StepsEdit) =>
      onChange(patch("normal_combo", (combo, draft) => ({ [list]: edit(combo[list], draft) }))),
    onOpenCatalog: () => links.onOpenCommands("acoes"),
  });

  return (
    <>
      <ReadinessCard
        title="Combo Simples ainda não está configurado"
        readiness={readiness}
        {...readinessAction(readiness, controllerEnabled, links)}
      />
      <div className="grid items-start gap-3 @min-[880px]:grid-cols-2">
        <StepSequenceEditor
          {...editorOf("immediate_steps")}
          title="Sequência principal (executada na hora)"
          subtitle="Arraste ⠿ ou use ↑↓ para reordenar. Adicione qualquer ação padrão ou personalizada do catálogo."
          accent="sky"
          allowEmpty={false}
          defaultSteps={DEFAULT_IMMEDIATE_STEPS}
        />
        <StepSequenceEditor
          {...editorOf("post_combo_steps")}
          title="Pós-combo agendado (cancelável ao acionar de novo)"
          subtitle="Disparar outro combo antes do tempo abaixo cancela o agendamento anterior."
          accent="violet"
          allowEmpty
          defaultSteps={DEFAULT_POST_COMBO_STEPS}
          prefixBadge={delayMs > 0 ? `Após ${delayMs}ms` : "Timer desligado (0ms)"}
          topSlot={<DelayRow config={config} onChange={onChange} />}
        />
      </div>
      <RelatedSettings config={config} {...links} />
    </>
  );
}

function DelayRow({ config, onChange }: DraftProps) {
  return (
    <SettingRow
      label="Atraso do pós-combo"
      htmlFor="normal-revive-after"
      help={DELAY_HELP}
      hint="Espera até disparar os passos abaixo (ex.: 3000 ms = 3 s · 0 desliga)."
    >
      <NumberField
        eager
        id="normal-revive-after"
        unit="ms"
        min={0}
        max={60000}
        step={50}
        fallback={0}
        value={config.normal_combo.revive_after_ms}
        onCommit={(revive_after_ms) => onChange(patch("normal_combo", { revive_after_ms }))}
      />
    </SettingRow>
  );
}

function RelatedSettings({ config, onOpenCommands, onOpenGeneral }: ComboLinks & { config: Config }) {
  const links = (
    <>
      <Button size="small" onClick={() => onOpenCommands("acoes")}>
        Teclas em Ações
      </Button>
      <Button size="small" onClick={() => onOpenGeneral("teclado")}>
        Geral → Teclado
      </Button>
      <Button size="small" onClick={() => onOpenCommands("chamadas")}>
        Chamadas & Atalhos
      </Button>
    </>
  );
  return (
    <Callout actions={links}>
      Intervalo entre teclas: <strong>{stepIntervalMs(config.fine_tuning)} ms</strong> · Atalho mouse/teclado:{" "}
      <strong>{config.bindings.hotkeys.primary_action || "Sem atalho"}</strong>
    </Callout>
  );
}
