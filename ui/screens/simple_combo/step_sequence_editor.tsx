import type { ComponentChildren } from "preact";
import { useRef, useState } from "preact/hooks";
import type { ComboAction, Config } from "../../bridge/config";
import { CatalogMenuSections, Menu } from "../../controls/action_menu";
import { Keycap, Pill, TONES } from "../../controls/badges";
import { Button, RemoveButton } from "../../controls/button";
import { ConfirmButton } from "../../controls/confirm_button";
import type { Prompt } from "../../controls/confirm_dialog";
import { Card, CardHeader } from "../../controls/layout";
import { useDismiss } from "../../controls/listeners";
import { StepList } from "../../controls/step_list";
import { moveElement } from "../../draft/edits";
import { catalogActionKey, isBuiltinActionName } from "../../vocabulary/catalog";
import { MAX_COMBO_STEPS } from "../../vocabulary/defaults";
import { addStep, removeStep, restoreSteps, type StepsEdit } from "./steps";

interface StepSequenceEditorProps {
  title: string;
  subtitle: string;
  accent: "sky" | "violet";
  config: Config;
  steps: ComboAction[];
  stepDelayMs: number;
  allowEmpty: boolean;
  defaultSteps: ComboAction[];
  /** Stands before the first step in the preview. */
  prefixBadge?: string;
  topSlot?: ComponentChildren;
  onChange: (edit: StepsEdit) => void;
  onOpenCatalog: () => void;
}

export function StepSequenceEditor(props: StepSequenceEditorProps) {
  const { title, subtitle, config, steps, allowEmpty, topSlot, onChange, onOpenCatalog } = props;
  const isLastRequired = !allowEmpty && steps.length <= 1;

  return (
    <Card>
      <CardHeader title={title} hint={subtitle}>
        <HeaderButtons {...props} />
      </CardHeader>
      {topSlot}
      <Preview {...props} />
      <StepList
        steps={steps}
        onMove={(from, to) => onChange((current) => moveElement(current, from, to))}
        renderStep={({ name }) => <Step name={name} config={config} onOpenCatalog={onOpenCatalog} />}
        renderRemove={(index) => (
          <RemoveButton
            label="Remover da sequência"
            title={isLastRequired ? "A sequência principal precisa de pelo menos 1 ação" : undefined}
            disabled={isLastRequired}
            onClick={() => onChange(removeStep(index, allowEmpty))}
          />
        )}
      />
    </Card>
  );
}

function restorePrompt(title: string): Prompt {
  return {
    tone: "warning",
    title: "Restaurar sequência padrão?",
    description: `A ordem de "${title}" voltará para os passos originais mantendo as teclas configuradas em Comandos → Ações.`,
    confirmLabel: "Restaurar padrão",
  };
}

function HeaderButtons(props: StepSequenceEditorProps) {
  const { title, config, steps, defaultSteps, onChange, onOpenCatalog } = props;
  const group = useRef<HTMLDivElement>(null);
  const [menuOpen, setMenuOpen] = useState(false);
  useDismiss(menuOpen, [group], () => setMenuOpen(false));

  const apply = (edit: StepsEdit) => {
    onChange(edit);
    setMenuOpen(false);
  };
  return (
    <div ref={group} className="relative flex gap-2">
      <ConfirmButton
        size="small"
        prompt={restorePrompt(title)}
        onConfirm={() => apply(restoreSteps(defaultSteps))}
      >
        Restaurar padrão
      </ConfirmButton>
      <Button
        size="small"
        variant="accent"
        aria-expanded={menuOpen}
        disabled={steps.length >= MAX_COMBO_STEPS}
        onClick={() => setMenuOpen(!menuOpen)}
      >
        + Adicionar ação
      </Button>
      {menuOpen && (
        <Menu className="right-0">
          <CatalogMenuSections config={config} onPick={(name) => apply(addStep(name))} />
          <Button size="small" variant="dashed" className="py-1" onClick={onOpenCatalog}>
            Gerenciar / criar em Comandos → Ações
          </Button>
        </Menu>
      )}
    </div>
  );
}

function Preview({ config, steps, accent, stepDelayMs, prefixBadge }: StepSequenceEditorProps) {
  return (
    <div className="inset flex flex-wrap items-center gap-1.5 p-2.5 text-2xs text-slate-500">
      {prefixBadge && <Pill tone="emerald">{prefixBadge}</Pill>}
      {prefixBadge && steps.length > 0 && <span>→</span>}
      {steps.length === 0 && (
        <span className="text-slate-400">Nenhuma ação na sequência — bloco desativado.</span>
      )}
      {steps.map(({ name }, index) => {
        const key = catalogActionKey(config, name).trim();
        const look = key ? TONES[accent] : "border-dashed border-white/20 text-slate-400";
        return (
          <>
            {index > 0 && <span className="font-mono text-3xs">+{stepDelayMs}ms →</span>}
            <span className={`flex items-center gap-1.5 rounded-lg border px-2 py-1 font-semibold ${look}`}>
              {name.trim() || "Sem nome"}
              <Keycap>{key || "sem tecla"}</Keycap>
            </span>
          </>
        );
      })}
    </div>
  );
}

function Step({ name, config, onOpenCatalog }: { name: string; config: Config; onOpenCatalog: () => void }) {
  const key = catalogActionKey(config, name).trim();
  return (
    <>
      <span className="truncate font-semibold text-slate-100">{name}</span>
      {!isBuiltinActionName(name) && <Pill tone="violet">Personalizada</Pill>}
      <span className="ml-auto flex">
        {key ? (
          <Keycap>{key}</Keycap>
        ) : (
          <Button
            size="small"
            variant="warning"
            title="Configurar tecla em Comandos → Ações"
            onClick={onOpenCatalog}
          >
            Sem tecla · configurar
          </Button>
        )}
      </span>
    </>
  );
}
