import { useState } from "preact/hooks";
import type { ControllerAction, ControllerButton, MacroMode } from "../../bridge/config";
import { useLiveGamepad } from "../../bridge/live_gamepad";
import { Button } from "../../controls/button";
import { Card } from "../../controls/layout";
import { SegmentedChoice } from "../../controls/segmented_choice";
import type { DraftProps } from "../../draft/edits";
import type { SubTab } from "../../frame/route";
import { ActionPicker } from "./action_picker";
import { LEFT_STICK, RIGHT_STICK } from "./buttons";
import { ControllerDiagram } from "./controller_diagram";
import { ActiveMappingsList, MappingLegend } from "./mapping_lists";
import { assignAction, effectiveActions, setStickMoves, stickMoves } from "./mappings";

const CONTROLLER_MODES = [
  { id: "normal", label: "Combo Simples" },
  { id: "rotation_222", label: "2-2-2" },
  { id: "rotation_15", label: "1,5" },
] as const;

const STICK_TOGGLES = [
  { stick: LEFT_STICK, enable: "WASD no Esq.", disable: "Limpar Esq. (WASD)" },
  { stick: RIGHT_STICK, enable: "WASD no Dir.", disable: "Limpar Dir. (WASD)" },
];

export function ControllerScreen({
  config,
  initialMode,
  onChange,
}: DraftProps & { initialMode: SubTab<"gamepad"> }) {
  const [shown, setShown] = useState(initialMode);
  return (
    <Card>
      <div className="flex flex-wrap items-center justify-between gap-2">
        <div className="flex gap-2">
          {STICK_TOGGLES.map(({ stick, enable, disable }) => {
            const moves = stickMoves(config.bindings, stick);
            return (
              <Button
                size="small"
                variant={moves ? "neutral" : "dashed"}
                onClick={() => onChange(setStickMoves(stick, !moves))}
              >
                {moves ? disable : enable}
              </Button>
            );
          })}
        </div>
        <SegmentedChoice
          ariaLabel="Selecionar modo exibido no controle"
          options={CONTROLLER_MODES}
          value={shown}
          onChange={setShown}
        />
      </div>
      <ControllerMappingEditor
        config={config}
        mode={shown === "normal" ? "simple_combo" : shown}
        onChange={onChange}
      />
    </Card>
  );
}

/** The button whose picker is open. One that was opened from the keyboard gets the focus back. */
function useSelection() {
  const [selection, setSelection] = useState<{ button: ControllerButton; opener?: SVGElement } | null>(null);
  const close = (returnFocus: boolean) => {
    if (returnFocus) selection?.opener?.focus();
    setSelection(null);
  };
  return {
    selected: selection?.button ?? null,
    close,
    select: (button: ControllerButton) => setSelection({ button }),
    toggle: (button: ControllerButton, opener?: SVGElement) =>
      setSelection(selection?.button === button ? null : { button, opener }),
  };
}

function ControllerMappingEditor({ config, mode, onChange }: DraftProps & { mode: MacroMode }) {
  const pad = useLiveGamepad(true);
  const { selected, select, toggle, close } = useSelection();
  const actions = effectiveActions(config.bindings, mode);
  const assign = (button: ControllerButton, action: ControllerAction | null) => {
    onChange(assignAction(mode, button, action));
    close(true);
  };

  return (
    <div className="grid gap-3 @min-[600px]:grid-cols-[minmax(0,2fr)_minmax(12rem,1fr)]">
      <div className="flex min-w-0 flex-col gap-3">
        <ControllerDiagram diagram={{ config, actions, selected, pad, onToggle: toggle }}>
          {selected && (
            <ActionPicker
              button={selected}
              mode={mode}
              config={config}
              onAssign={(action) => assign(selected, action)}
              onClose={close}
            />
          )}
        </ControllerDiagram>
        <MappingLegend hasComposites={config.composite_actions.length > 0} />
      </div>
      <ActiveMappingsList
        config={config}
        mode={mode}
        onSelect={select}
        onClear={(button) => assign(button, null)}
      />
    </div>
  );
}
