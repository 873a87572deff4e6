import type { Chord, MoveDirection } from "../../bridge/config";
import { useLiveGamepad } from "../../bridge/live_gamepad";
import type { Help } from "../../controls/help_popover";
import { HotkeyInput } from "../../controls/hotkey_input";
import { Card, CardHeader } from "../../controls/layout";
import { NumberField } from "../../controls/number_field";
import { type DraftProps, patch } from "../../draft/edits";
import { RELEASE_RATIO, StickPicture } from "./stick_picture";

const DEAD_ZONE_LIMITS = { min: 1000, max: 30000, step: 500 };
const DEFAULT_DEAD_ZONE = 20000;

const DEAD_ZONE_HELP: Help = {
  label: "Zona Morta e Histerese",
  scope: "Controle Xbox · Movimento",
  text: "Define o quanto você precisa inclinar o analógico esquerdo para começar a andar (anel azul). O anel verde interno (80%) é a histerese: impede que a direção fique trepidando ao soltar o stick ou por pequena folga do controle.",
  tip: "Se o boneco andar sozinho com o stick solto, aumente o valor. Se demorar demais para responder, diminua.",
};

const KEY_CELLS: { direction: MoveDirection; caption: string; place: string }[] = [
  { direction: "up", caption: "↑ Cima", place: "col-start-2" },
  { direction: "left", caption: "← Esq.", place: "col-start-1" },
  { direction: "down", caption: "↓ Baixo", place: "col-start-2" },
  { direction: "right", caption: "→ Dir.", place: "col-start-3" },
];

/** The host cannot read a movement key with modifiers. */
function isPlainKey(chord: Chord): boolean {
  return !chord.includes("+");
}

export function MovementPanel({ config, onChange }: DraftProps) {
  return (
    <>
      <Card>
        <CardHeader
          title="Teclas de Movimento"
          hint="Enviadas pelos analógicos e direcionais configurados no Controle."
        />
        <div className="mx-auto grid w-full max-w-sm grid-cols-3 gap-2">
          {KEY_CELLS.map(({ direction, caption, place }) => (
            <div
              role="group"
              aria-label={caption}
              className={`flex min-w-0 flex-col gap-1 text-center ${place}`}
            >
              <span className="caption">{caption}</span>
              <HotkeyInput
                compact
                accepts={isPlainKey}
                value={config.movement_keys[direction]}
                onChange={(key) => onChange(patch("movement_keys", { [direction]: key }))}
              />
            </div>
          ))}
        </div>
      </Card>
      <DeadZonePanel config={config} onChange={onChange} />
    </>
  );
}

function DeadZonePanel({ config, onChange }: DraftProps) {
  const pad = useLiveGamepad(true);
  const deadZone = config.general.deadzone_move;
  const set = (deadzone_move: number) => onChange(patch("general", { deadzone_move }));

  return (
    <Card>
      <CardHeader
        title="Sensibilidade do Analógico (Zona Morta)"
        help={DEAD_ZONE_HELP}
        hint="O anel azul define onde a direção ativa; o anel verde (80%) evita trepidação ao soltar o analógico."
      />
      <div className="inset flex items-center gap-4 p-3">
        <StickPicture deadZone={deadZone} pad={pad} />
        <div className="flex min-w-0 flex-1 flex-col gap-2">
          <div className="flex flex-wrap items-center justify-between gap-2">
            <p className="hint tabular-nums">
              Ativa <strong className="text-sky-300">{deadZone}</strong> · Solta{" "}
              <strong className="text-emerald-300">{Math.round(deadZone * RELEASE_RATIO)}</strong>
            </p>
            <NumberField
              {...DEAD_ZONE_LIMITS}
              ariaLabel="Zona morta"
              fallback={DEFAULT_DEAD_ZONE}
              toInteger={Math.round}
              value={deadZone}
              onCommit={set}
            />
          </div>
          <input
            {...DEAD_ZONE_LIMITS}
            type="range"
            aria-label="Zona morta"
            className="w-full cursor-pointer"
            value={deadZone}
            onInput={(event) => set(event.currentTarget.valueAsNumber)}
          />
          <div className="relative flex justify-between text-3xs whitespace-nowrap text-slate-500">
            <span>Sensível (1000)</span>
            <span className="absolute left-[65%] -translate-x-1/2">Padrão (20000)</span>
            <span>Firme (30000)</span>
          </div>
        </div>
      </div>
    </Card>
  );
}
