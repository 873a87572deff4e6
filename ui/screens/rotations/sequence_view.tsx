import { Keycap, Pill } from "../../controls/badges";
import { Button } from "../../controls/button";
import { Callout, Card, CardHeader } from "../../controls/layout";
import { ToggleSwitch } from "../../controls/toggle_switch";
import type { DraftProps } from "../../draft/edits";
import type { Navigation } from "../../frame/route";
import { modeLabel } from "../../vocabulary/labels";
import type { RotationMode } from "./profiles";
import {
  affectsTimer,
  describeRotationSequence,
  type SequenceStep,
  setSupports,
  stepKey,
  supportFlags,
} from "./sequence";

interface SequenceViewProps extends DraftProps, Pick<Navigation, "onOpenCommands"> {
  mode: RotationMode;
}

export function RotationSequenceView(props: SequenceViewProps) {
  return (
    <>
      <Summary {...props} />
      {describeRotationSequence(props.config, props.mode).map(({ title, subtitle, steps }) => (
        <Card>
          <CardHeader
            title={<span className="text-xs tracking-wider uppercase">{title}</span>}
            hint={subtitle}
          />
          <ol className="flex flex-col gap-1.5">
            {steps.map((step) =>
              step.kind === "separator" ? (
                <Separator label={step.label} />
              ) : (
                <StepRow step={step} {...props} />
              ),
            )}
          </ol>
        </Card>
      ))}
    </>
  );
}

function Summary({ mode, config, onChange, onOpenCommands }: SequenceViewProps) {
  const flags = supportFlags(config, mode);
  const supports = Object.keys(flags);
  const enabledCount = Object.values(flags).filter(Boolean).length;
  const allEnabled = enabledCount === supports.length;

  return (
    <Card>
      <CardHeader
        title={`Sequência da ${modeLabel(mode)}`}
        badge={
          <Pill tone={allEnabled ? "emerald" : "amber"}>
            {enabledCount}/{supports.length} apoios ativos
          </Pill>
        }
        hint="Mostra em ordem tudo o que o macro aperta por baixo dos panos. Itens com cadeado são fixos do modelo de tempo; os apoios podem ser desligados só neste modo sem remover a tecla do catálogo ou do controle."
      >
        {!allEnabled && (
          <Button size="small" variant="accent" onClick={() => onChange(setSupports(mode, supports, true))}>
            Ligar todos os apoios
          </Button>
        )}
        <Button size="small" onClick={() => onOpenCommands("acoes")}>
          Teclas em Ações
        </Button>
      </CardHeader>
      <Callout tone="amber">
        Itens marcados com <b>afeta timer</b> ajustam o piso de preparo do modelo de tempo e reiniciam o
        cronômetro ao salvar. Desligar os demais (como <b>Poção</b> ou <b>FullDef</b>) não reinicia o
        cronômetro em andamento.
      </Callout>
    </Card>
  );
}

function Separator({ label }: { label: string }) {
  return (
    <li className="flex items-center gap-3 py-0.5 text-3xs text-slate-400">
      <span className="h-px flex-1 bg-white/10" />
      {label}
      <span className="h-px flex-1 bg-white/10" />
    </li>
  );
}

function StepRow({
  step,
  mode,
  config,
  onChange,
  onOpenCommands,
}: SequenceViewProps & { step: SequenceStep }) {
  const { label, note, supportKey } = step;
  const enabled = !supportKey || !!supportFlags(config, mode)[supportKey];
  const key = stepKey(step, config);
  const look = !enabled ? "opacity-55" : supportKey ? "border-sky-400/25" : "";

  return (
    <li className={`inset flex items-center gap-3 px-3 py-1.5 transition-opacity ${look}`}>
      <span className="flex w-9 shrink-0 justify-center">
        <StepControl
          step={step}
          enabled={enabled}
          onToggle={(on) => supportKey && onChange(setSupports(mode, [supportKey], on))}
        />
      </span>
      <div className="min-w-0 flex-1">
        <div className="flex flex-wrap items-center gap-x-2">
          <span className={`text-xs font-semibold text-slate-200 ${enabled ? "" : "line-through"}`}>
            {label}
          </span>
          {affectsTimer(step) && <Pill tone="amber">afeta timer</Pill>}
        </div>
        <p className="hint wrap-anywhere">{note}</p>
      </div>
      {key && <Keycap>{key}</Keycap>}
      {key === "" && (
        <Button size="small" variant="warning" onClick={() => onOpenCommands("acoes")}>
          sem tecla · configurar
        </Button>
      )}
    </li>
  );
}

interface StepControlProps {
  step: SequenceStep;
  enabled: boolean;
  onToggle: (enabled: boolean) => void;
}

function StepControl({ step, enabled, onToggle }: StepControlProps) {
  switch (step.kind) {
    case "toggle":
      return (
        <ToggleSwitch ariaLabel={`${step.label} (${step.note})`} checked={enabled} onChange={onToggle} />
      );
    case "mirror":
      return (
        <span title="Repete o estado do preparo do Combo" className="flex">
          <Pill tone={enabled ? "sky" : "slate"}>{enabled ? "ON" : "OFF"}</Pill>
        </span>
      );
    default:
      return (
        <span title="Passo fixo do modelo da rotação" className="text-xs opacity-70">
          🔒
        </span>
      );
  }
}
