import type { CompositeStep, Config } from "../../bridge/config";
import type { RuntimeStatus } from "../../bridge/results";
import { ActionKey, Keycap, Pill, type Tone, TONES } from "../../controls/badges";
import { Button } from "../../controls/button";
import { HotkeyInput } from "../../controls/hotkey_input";
import { EmptyNote } from "../../controls/layout";
import { NumberField } from "../../controls/number_field";
import { SegmentedChoice } from "../../controls/segmented_choice";
import { catalogActionKey } from "../../vocabulary/catalog";
import { MAX_WAIT_STEP_MS } from "../../vocabulary/defaults";
import { filmState, hasMousePoint, pointText, wasResized } from "../../vocabulary/points";
import { CALL_SLOTS, callKey, compositeStepLabel, type StepOf } from "./composites";

const KINDS: Record<CompositeStep["kind"], { tag: string; tone: Tone }> = {
  catalog: { tag: "Catálogo", tone: "violet" },
  key: { tag: "Tecla direta", tone: "sky" },
  call_pokemon: { tag: "Chamar Pokémon", tone: "rose" },
  wait: { tag: "Esperar", tone: "slate" },
  mouse: { tag: "Mouse", tone: "cyan" },
};

const MOUSE_ACTIONS = [
  { id: "move", label: "Só mover" },
  { id: "left_click", label: "Clique esq." },
  { id: "right_click", label: "Clique dir." },
] as const;

/** The whole sequence at a glance. */
export function StepStrip({ steps, config }: { steps: CompositeStep[]; config: Config }) {
  if (steps.length === 0)
    return <EmptyNote>Nenhum passo adicionado. Use os botões abaixo para montar a sequência.</EmptyNote>;
  return (
    <div className="inset flex flex-wrap items-center gap-1.5 p-2.5 text-2xs text-slate-500">
      {steps.map((step, index) => (
        <>
          {index > 0 && <span>→</span>}
          <span
            className={`flex items-center gap-1.5 rounded-lg border px-2 py-1 font-semibold ${TONES[KINDS[step.kind].tone]}`}
          >
            {chipContent(step, config)}
          </span>
        </>
      ))}
    </div>
  );
}

function chipContent(step: CompositeStep, config: Config) {
  switch (step.kind) {
    case "wait":
      return `⏱ ${step.ms}ms`;
    case "catalog":
      return [step.name, <Keycap>{catalogActionKey(config, step.name) || "sem tecla"}</Keycap>];
    case "call_pokemon":
      return [`Slot ${step.slot}`, <Keycap>{callKey(config, step.slot) || "?"}</Keycap>];
    case "key":
      return <Keycap>{compositeStepLabel(step, config)}</Keycap>;
    case "mouse":
      return compositeStepLabel(step, config);
  }
}

interface StepEditorProps<Step = CompositeStep> {
  step: Step;
  config: Config;
  status: RuntimeStatus | null;
  onChange: (step: CompositeStep) => void;
  onPickPoint: () => void;
}

export function StepEditor(props: StepEditorProps) {
  const { tag, tone } = KINDS[props.step.kind];
  return (
    <>
      <Pill tone={tone}>{tag}</Pill>
      <StepFields {...props} />
    </>
  );
}

function StepFields({ step, ...props }: StepEditorProps) {
  const { config, onChange } = props;
  switch (step.kind) {
    case "catalog":
      return (
        <>
          <span className="truncate font-semibold text-slate-100">{step.name}</span>
          <ActionKey chord={catalogActionKey(config, step.name)} missing="sem tecla (será pulado)" />
        </>
      );
    case "key":
      return (
        <HotkeyInput
          compact
          className="min-w-24"
          placeholder="Definir tecla"
          value={step.key}
          onChange={(key) => onChange({ ...step, key })}
        />
      );
    case "call_pokemon":
      return (
        <select
          aria-label="Slot chamado"
          className="field"
          value={step.slot}
          onChange={(event) => onChange({ ...step, slot: Number(event.currentTarget.value) })}
        >
          {CALL_SLOTS.map((slot) => (
            <option value={slot}>{`Slot #${slot} (${callKey(config, slot) || "sem tecla"})`}</option>
          ))}
        </select>
      );
    case "wait":
      return <WaitField step={step} {...props} />;
    case "mouse":
      return <MouseFields step={step} {...props} />;
  }
}

function WaitField({ step, onChange }: StepEditorProps<StepOf<"wait">>) {
  return (
    <NumberField
      eager
      ariaLabel="Tempo de espera"
      unit="ms"
      min={1}
      max={MAX_WAIT_STEP_MS}
      step={50}
      fallback={1}
      unreadable={100}
      toInteger={Math.round}
      value={step.ms}
      onCommit={(ms) => onChange({ ...step, ms })}
    />
  );
}

function MouseFields({ step, status, onChange, onPickPoint }: StepEditorProps<StepOf<"mouse">>) {
  const { calibrating, noWindow } = filmState(status);
  const marked = hasMousePoint(step.point, step.client_size);
  const stale = marked && wasResized(step.client_size, status);

  return (
    <>
      <SegmentedChoice
        ariaLabel="Ação do mouse"
        options={MOUSE_ACTIONS}
        value={step.action}
        onChange={(action) => onChange({ ...step, action })}
      />
      <div className="flex flex-wrap items-center gap-2">
        <span className={`font-mono text-2xs ${marked && !stale ? "text-slate-200" : "text-amber-300"}`}>
          {marked ? pointText(step.point) : "Sem ponto"}
          {stale && " (recalibrar)"}
        </span>
        <Button
          size="small"
          variant="accent"
          disabled={calibrating || noWindow}
          title={
            noWindow
              ? "Abra a janela do jogo para marcar o ponto"
              : "Abre a película sobre o jogo para escolher o ponto"
          }
          onClick={onPickPoint}
        >
          {calibrating ? "Calibrando..." : marked ? "Remarcar" : "Marcar ponto"}
        </Button>
      </div>
    </>
  );
}
