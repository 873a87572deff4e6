import type { HotkeySlot } from "../../bridge/config";
import { Pill } from "../../controls/badges";
import { RemoveButton } from "../../controls/button";
import type { Help } from "../../controls/help_popover";
import { CaptureField, HotkeyInput } from "../../controls/hotkey_input";
import { Card, CardHeader, ErrorLine, SettingRow } from "../../controls/layout";
import { type DraftProps, patch } from "../../draft/edits";
import { useCompositeHotkeyError, useHotkeySlotError } from "../../draft/evaluation";
import { type CaptureTarget, sameTarget } from "../../draft/hotkeys";
import { conflictText, type ShortcutRow, shortcutRows } from "./shortcut_rows";

const CALL_KEYS_HELP: Help = {
  label: "Teclas de Chamada (Slots 1–6)",
  scope: "Rotações · Controle · Compostas",
  text: "Teclas configuradas no jogo para chamar cada um dos 6 Pokémon do seu time. As Rotações 2-2-2 e 1,5, o Controle Xbox e as Ações Compostas usam este mesmo mapeamento.",
};

const SHORTCUTS_HELP: Help = {
  label: "Atalhos no Mouse / Teclado",
  scope: "Apenas com o jogo em foco",
  text: "Disparam ações compostas do macro direto pelo teclado ou botões extras do mouse (como XButton1/XButton2). Só atuam com o jogo em foco e o aperto não chega ao jogo. Exigem Salvar e aplicar: sem salvar, nada dispara.",
  tip: "Teclas já usadas pelo jogo ou pelo catálogo são recusadas para evitar conflito. Fora de foco ou sem salvar, o disparo é descartado e o log indica o motivo.",
};

const CALL_SLOT_ROLES = [
  { label: "Slot 1", in222: "Time 1 · Tank", in15: "Time 1 · Abre" },
  { label: "Slot 2", in222: "Time 1 · Secundário", in15: "Time 1 · Meio" },
  { label: "Slot 3", in222: "Time 2 · Tank", in15: "Time 1 · Finalizador" },
  { label: "Slot 4", in222: "Time 2 · Secundário", in15: "Time 2 · Abre" },
  { label: "Slot 5", in222: "Time 3 · Tank", in15: "Time 2 · Meio" },
  { label: "Slot 6", in222: "Time 3 · Secundário", in15: "Time 2 · Finalizador" },
];

export interface CaptureProps {
  capturingHotkey: CaptureTarget | null;
  onToggleCapture: (target: CaptureTarget) => void;
  onClearHotkey: (target: CaptureTarget) => void;
  onCaptureHotkey: (hotkey: string) => void;
}

export function ShortcutsPanel({ config, onChange, ...capture }: DraftProps & CaptureProps) {
  const rows = shortcutRows(config);
  return (
    <>
      <CallKeys config={config} onChange={onChange} />
      <Card>
        <CardHeader
          title="Atalhos no Mouse / Teclado (opcionais)"
          help={SHORTCUTS_HELP}
          hint={
            <>
              Exigem <strong>jogo em foco</strong> + <strong>Salvar e aplicar</strong> — sem isso, nada
              dispara (o log indica o motivo). Aceita combinações com <strong>Ctrl / Alt / Shift</strong> e
              botões extras do mouse (<code>XButton1</code>, <code>Alt+U</code>).
            </>
          }
        />
        <ul className="flex flex-col gap-2">
          {rows.map((row) => (
            <ShortcutItem row={row} conflict={conflictText(row, rows)} {...capture} />
          ))}
        </ul>
      </Card>
    </>
  );
}

function CallKeys({ config, onChange }: DraftProps) {
  return (
    <Card>
      <CardHeader
        title="Teclas de Chamada dos Pokémon (Slots 1 a 6)"
        help={CALL_KEYS_HELP}
        hint={
          <>
            Aceita teclas simples ou combos (<code>Alt+1</code>, <code>Ctrl+1</code>). Clique e aperte (Esc
            cancela).
          </>
        }
      />
      <ul className="grid gap-2 @min-[400px]:grid-cols-2 @min-[620px]:grid-cols-3">
        {CALL_SLOT_ROLES.map(({ label, in222, in15 }, index) => (
          <li aria-label={label} className="inset flex flex-col gap-1.5 py-2 pr-2 pl-3">
            <div className="flex items-center justify-between gap-2 text-xs font-semibold whitespace-nowrap text-slate-200">
              {label}
              <HotkeyInput
                compact
                className="min-w-24"
                value={config.rotations.call_keys[index]}
                onChange={(key) =>
                  onChange(patch("rotations", ({ call_keys }) => ({ call_keys: call_keys.with(index, key) })))
                }
              />
            </div>
            <dl className="hint grid grid-cols-[auto_1fr] gap-x-1.5">
              <dt className="font-semibold text-sky-300">2-2-2:</dt>
              <dd>{in222}</dd>
              <dt className="font-semibold text-violet-300">1,5:</dt>
              <dd>{in15}</dd>
            </dl>
          </li>
        ))}
      </ul>
    </Card>
  );
}

function ShortcutItem({
  row,
  conflict,
  ...capture
}: CaptureProps & { row: ShortcutRow; conflict: string | null }) {
  const { target, label, hint, hotkey } = row;
  return (
    <li aria-label={label}>
      <SettingRow
        label={label}
        hint={hint}
        badge={target.kind === "composite" && <Pill tone="cyan">Composta</Pill>}
        className={conflict ? "border-rose-400/50" : ""}
      >
        <ShortcutField
          value={hotkey}
          capturing={sameTarget(capture.capturingHotkey, target)}
          onToggle={() => capture.onToggleCapture(target)}
          onClear={() => capture.onClearHotkey(target)}
          onCaptured={capture.onCaptureHotkey}
        />
      </SettingRow>
      <div className="px-3 pt-1 empty:hidden">
        <ErrorLine>{conflict}</ErrorLine>
        {target.kind === "slot" ? (
          <HotkeySlotErrorLine slot={target.slot} />
        ) : (
          <CompositeHotkeyErrorLine id={target.id} />
        )}
      </div>
    </li>
  );
}

function HotkeySlotErrorLine({ slot }: { slot: HotkeySlot }) {
  return <ErrorLine>{useHotkeySlotError(slot)}</ErrorLine>;
}

function CompositeHotkeyErrorLine({ id }: { id: number }) {
  return <ErrorLine>{useCompositeHotkeyError(id)}</ErrorLine>;
}

interface ShortcutFieldProps {
  value: string;
  capturing: boolean;
  onToggle: () => void;
  onClear: () => void;
  onCaptured: (hotkey: string) => void;
}

function ShortcutField({ value, capturing, onToggle, onClear, onCaptured }: ShortcutFieldProps) {
  const hasValue = value.trim() !== "";
  const idleTitle = hasValue
    ? `Atalho atual: ${value} — clique para trocar`
    : "Clique e aperte tecla, combinação (ex.: Alt+U, Ctrl+E) ou botão lateral do mouse";

  return (
    <div className="flex min-w-44 items-center gap-1">
      <CaptureField
        compact
        className="grow"
        value={value}
        capturing={capturing}
        placeholder="Sem atalho"
        prompt="Aperte tecla/combo (Esc)"
        title={
          capturing
            ? "Aperte a tecla, combinação (Ctrl / Alt / Shift) ou botão do mouse (Esc cancela)"
            : idleTitle
        }
        onToggle={onToggle}
        onChord={onCaptured}
      />
      {hasValue && <RemoveButton label="Limpar atalho" onClick={onClear} />}
    </div>
  );
}
