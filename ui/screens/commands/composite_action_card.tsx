import { useRef, useState } from "preact/hooks";
import type { CompositeAction, CompositeStep, Config } from "../../bridge/config";
import type { RuntimeStatus } from "../../bridge/results";
import { CatalogMenuSections, Menu, MenuItem, MenuSection } from "../../controls/action_menu";
import { Button, RemoveButton } from "../../controls/button";
import { ConfirmButton } from "../../controls/confirm_button";
import { type Help, HelpPopover } from "../../controls/help_popover";
import { Callout, Card, ErrorLine } from "../../controls/layout";
import { useDismiss } from "../../controls/listeners";
import { StepList } from "../../controls/step_list";
import { TextField } from "../../controls/text_field";
import { type DraftProps, editComposite, moveElement, removeAt, updateAt } from "../../draft/edits";
import { MAX_COMPOSITE_STEPS, MAX_NAME_LENGTH, stepIntervalMs } from "../../vocabulary/defaults";
import { NO_POINT, NO_SIZE } from "../../vocabulary/points";
import { StepEditor, StepStrip } from "./composite_steps";
import { CALL_SLOTS, compositeNameError, deleteComposite } from "./composites";

const INTERVAL_HELP: Help = {
  label: "Intervalo automático entre passos",
  scope: "Geral → Teclado",
  text: "Entre dois passos consecutivos sem um passo 'Esperar' explícito, o macro aguarda automaticamente o Intervalo entre teclas definido em Geral → Teclado.",
  tip: "Adicione um passo '+ Esperar' quando precisar de uma pausa maior (ex.: após chamar um Pokémon).",
};

const NEW_KEY_STEP: CompositeStep = { kind: "key", key: "F1" };
const NEW_WAIT_STEP: CompositeStep = { kind: "wait", ms: 300 };
const NEW_MOUSE_STEP: CompositeStep = {
  kind: "mouse",
  action: "move",
  point: NO_POINT,
  client_size: NO_SIZE,
};

export interface CompositeEditorProps extends DraftProps {
  status: RuntimeStatus | null;
  onOpenShortcuts: () => void;
  onPickMousePoint: (compositeId: number, stepIndex: number) => void;
}

type CardProps = CompositeEditorProps & { action: CompositeAction };

export function CompositeActionCard(props: CardProps) {
  const { action, config, status, onChange, onPickMousePoint } = props;
  const { id, steps } = action;
  const nameError = compositeNameError(action, config);
  const has = (kind: CompositeStep["kind"]) => steps.some((step) => step.kind === kind);
  const editSteps = (edit: (steps: CompositeStep[]) => CompositeStep[]) =>
    onChange(editComposite(id, (current) => ({ steps: edit(current.steps) })));

  return (
    <Card look={nameError ? "invalid" : "plain"}>
      <div className="flex flex-col gap-1.5">
        <TitleRow {...props} />
        <ErrorLine>{nameError}</ErrorLine>
      </div>
      <StepStrip steps={steps} config={config} />
      <StepList
        steps={steps}
        onMove={(from, to) => editSteps((list) => moveElement(list, from, to))}
        renderStep={(step, index) => (
          <StepEditor
            step={step}
            config={config}
            status={status}
            onChange={(changed) => editSteps((list) => updateAt(list, index, () => changed))}
            onPickPoint={() => onPickMousePoint(id, index)}
          />
        )}
        renderRemove={(index) => (
          <RemoveButton label="Remover passo" onClick={() => editSteps((list) => removeAt(list, index))} />
        )}
      />
      <div className="flex flex-wrap items-center justify-between gap-x-4 gap-y-2">
        <AddButtons
          config={config}
          disabled={steps.length >= MAX_COMPOSITE_STEPS}
          onAdd={(step) => editSteps((list) => [...list, step])}
        />
        <div className="hint flex items-center gap-2">
          <span>
            {steps.length}/{MAX_COMPOSITE_STEPS} passos · intervalo automático{" "}
            <strong>{stepIntervalMs(config.fine_tuning)} ms</strong>
          </span>
          <HelpPopover {...INTERVAL_HELP} />
        </div>
      </div>
      {has("mouse") && (
        <Callout>
          Passos de mouse exigem o jogo em foco na mesma resolução em que o ponto foi marcado e pausam o Lure
          automaticamente durante a execução.
        </Callout>
      )}
      {has("call_pokemon") && (
        <Callout tone="amber">
          Aviso: chamar Pokémon via ação composta durante uma rotação não atualiza o cronômetro (mesmo
          comportamento do botão direto de chamada).
        </Callout>
      )}
    </Card>
  );
}

function TitleRow({ action: { id, name, hotkey }, onChange, onOpenShortcuts }: CardProps) {
  return (
    <div className="flex flex-wrap items-center gap-2">
      <TextField
        ariaLabel="Nome da composta"
        className="flex-1 basis-44 font-semibold"
        placeholder="Nome da composta (ex.: Buff e troca)"
        maxLength={MAX_NAME_LENGTH}
        value={name}
        onChange={(typed) => onChange(editComposite(id, () => ({ name: typed })))}
      />
      <Button
        variant={hotkey ? "accent" : "dashed"}
        title="Configurar atalho de teclado/mouse em Comandos → Chamadas & Atalhos"
        onClick={onOpenShortcuts}
      >
        {hotkey ? `Atalho: ${hotkey}` : "Sem atalho · configurar"}
      </Button>
      <ConfirmButton
        variant="danger"
        prompt={{
          title: `Excluir composta "${name.trim() || `#${id}`}"?`,
          description:
            "A ação composta, o atalho de teclado/mouse dela e qualquer vínculo em botões do controle serão removidos.",
          confirmLabel: "Excluir composta",
        }}
        onConfirm={() => onChange(deleteComposite(id))}
      >
        Excluir
      </ConfirmButton>
    </div>
  );
}

interface AddButtonsProps {
  config: Config;
  disabled: boolean;
  onAdd: (step: CompositeStep) => void;
}

function AddButtons({ config, disabled, onAdd }: AddButtonsProps) {
  const group = useRef<HTMLDivElement>(null);
  const [menuOpen, setMenuOpen] = useState(false);
  useDismiss(menuOpen, [group], () => setMenuOpen(false));

  const add = (step: CompositeStep) => {
    onAdd(step);
    setMenuOpen(false);
  };
  return (
    <div ref={group} className="relative flex gap-2">
      <Button
        size="small"
        variant="accent"
        aria-expanded={menuOpen}
        disabled={disabled}
        onClick={() => setMenuOpen(!menuOpen)}
      >
        + Tecla / Ação
      </Button>
      <Button size="small" disabled={disabled} onClick={() => add(NEW_MOUSE_STEP)}>
        + Mouse
      </Button>
      <Button size="small" disabled={disabled} onClick={() => add(NEW_WAIT_STEP)}>
        + Esperar
      </Button>
      {menuOpen && (
        <Menu className="left-0">
          <MenuItem onClick={() => add(NEW_KEY_STEP)}>Tecla direta (ex.: Alt+R)</MenuItem>
          <CatalogMenuSections config={config} onPick={(name) => add({ kind: "catalog", name })} />
          <MenuSection title="Chamar Pokémon (Slots 1–6)">
            <div className="grid grid-cols-3 gap-1 p-1">
              {CALL_SLOTS.map((slot) => (
                <Button size="small" onClick={() => add({ kind: "call_pokemon", slot })}>
                  Slot #{slot}
                </Button>
              ))}
            </div>
          </MenuSection>
        </Menu>
      )}
    </div>
  );
}
