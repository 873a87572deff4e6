import type { ComponentChildren } from "preact";
import { useLayoutEffect, useRef, useState } from "preact/hooks";
import type { Config, ControllerAction, ControllerButton, MacroMode } from "../../bridge/config";
import { MenuSection } from "../../controls/action_menu";
import { Keycap } from "../../controls/badges";
import { IconButton } from "../../controls/button";
import { isOutside, useWindowEvents } from "../../controls/listeners";
import { TextField } from "../../controls/text_field";
import { bindingActionEquals, isGlobalBindable } from "../../vocabulary/labels";
import { type Choice, choiceSections, duplicateHint } from "./action_choices";
import { BUTTONS } from "./buttons";
import { effectiveActions } from "./mappings";
import { keepInView, pickerPlacement } from "./picker_placement";

interface ActionPickerProps {
  button: ControllerButton;
  mode: MacroMode;
  config: Config;
  onAssign: (action: ControllerAction | null) => void;
  onClose: (returnFocus: boolean) => void;
}

export function ActionPicker(props: ActionPickerProps) {
  const { button, onClose } = props;
  const { label, anchor } = BUTTONS[button];
  const picker = useRef<HTMLDivElement>(null);
  const [query, setQuery] = useState("");
  const placement = pickerPlacement(anchor);
  const pointerSide = placement.left ? "-left-1.5 border-b border-l" : "-right-1.5 border-t border-r";

  const place = () => void (picker.current && keepInView(picker.current, anchor));
  useLayoutEffect(place, [button, query]);
  useLayoutEffect(() => picker.current?.querySelector("input")?.focus({ preventScroll: true }), [button]);
  useWindowEvents(true, {
    resize: place,
    keydown: (event) => event.key === "Escape" && onClose(true),
    mousedown(event) {
      const onHotspot = event.target instanceof Element && event.target.closest("[data-gamepad-hotspot]");
      if (!onHotspot && isOutside(event, picker)) onClose(false);
    },
  });

  return (
    <div
      ref={picker}
      role="dialog"
      aria-label={label}
      className="absolute z-30 flex w-72 flex-col gap-2 rounded-xl border border-white/15 bg-slate-900 p-2 shadow-2xl shadow-black/70"
      style={placement}
    >
      <span
        className={`absolute top-[clamp(18px,var(--pointer-top),100%-18px)] size-3 -translate-y-1/2 rotate-45 border-white/15 bg-slate-900 ${pointerSide}`}
      />
      <div className="flex items-start justify-between gap-2 pl-1.5">
        <div className="min-w-0">
          <h3 className="text-xs font-semibold text-white">{label}</h3>
          <p className="text-3xs text-slate-400">
            Todas as ações disponíveis · pode duplicar em vários botões
          </p>
        </div>
        <IconButton label="Fechar" title="Fechar (Esc)" onClick={() => onClose(true)}>
          ×
        </IconButton>
      </div>
      <TextField
        ariaLabel="Buscar ação"
        className="shrink-0"
        placeholder="Buscar ação, tecla ou slot..."
        value={query}
        onChange={setQuery}
      />
      <ChoiceList {...props} query={query} />
    </div>
  );
}

function ChoiceList({ button, mode, config, query, onAssign }: ActionPickerProps & { query: string }) {
  const { global_actions, mode_actions } = config.bindings;
  const current = effectiveActions(config.bindings, mode)[button];
  const sections = choiceSections(config, mode, query);
  const mapOf = (action: ControllerAction) =>
    isGlobalBindable(action) ? global_actions : mode_actions[mode];

  return (
    <div className="flex max-h-[295px] min-h-0 flex-col gap-1.5 overflow-y-auto">
      {query.trim() === "" && (
        <ChoiceButton chosen={!current} onClick={() => onAssign(null)}>
          Sem ação
        </ChoiceButton>
      )}
      {sections.map(({ title, choices }) => (
        <MenuSection key={title} title={title}>
          {choices.map((choice) => (
            <ChoiceButton
              chosen={!!current && bindingActionEquals(current, choice.action)}
              onClick={() => onAssign(choice.action)}
            >
              <ChoiceText
                choice={choice}
                duplicates={duplicateHint(mapOf(choice.action), button, choice.action)}
              />
            </ChoiceButton>
          ))}
        </MenuSection>
      ))}
      {sections.length === 0 && (
        <p className="hint px-2 py-4 text-center wrap-anywhere">Nenhuma ação encontrada para "{query}".</p>
      )}
    </div>
  );
}

function ChoiceButton({
  chosen,
  ...button
}: {
  chosen: boolean;
  onClick: () => void;
  children: ComponentChildren;
}) {
  return (
    <button
      type="button"
      aria-pressed={chosen}
      className="block w-full shrink-0 rounded-md px-2 py-1.5 text-left text-xs text-slate-200 -outline-offset-2 hover:bg-white/8 aria-pressed:bg-sky-500/20 aria-pressed:text-sky-100"
      {...button}
    />
  );
}

function ChoiceText({
  choice: { label, key, remark, hint },
  duplicates,
}: {
  choice: Choice;
  duplicates: string;
}) {
  return (
    <>
      <span className="flex items-center gap-1.5">
        <span className="truncate">{label}</span>
        {key && <Keycap>{key}</Keycap>}
        {remark && <span className="shrink-0 text-3xs text-slate-400">{remark}</span>}
        {duplicates && (
          <span className="ml-auto shrink-0 text-3xs font-semibold text-amber-300">{duplicates}</span>
        )}
      </span>
      {hint && <span className="block text-3xs text-slate-400">{hint}</span>}
    </>
  );
}
