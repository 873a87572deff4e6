import type { ComponentProps } from "preact";
import type { IndicatorConfig, Point } from "../../bridge/config";
import { Pill } from "../../controls/badges";
import { Button } from "../../controls/button";
import type { Help } from "../../controls/help_popover";
import { Callout, Card, CardHeader, FieldLabel, SettingRow } from "../../controls/layout";
import { NumberField } from "../../controls/number_field";
import { INT32_RANGE } from "../../controls/number_text";
import { ToggleSwitch } from "../../controls/toggle_switch";
import { type DraftProps, patch } from "../../draft/edits";
import { DEFAULT_INDICATOR, INDICATOR_COLORS } from "../../vocabulary/defaults";
import { HUD_HELP } from "./hud_help";

// Coordinates are stored as typed, as far as the host can read them; the save says when one is too far out.
const COORDINATE = { ...INT32_RANGE, eager: true, fallback: 0, unit: "px" };
const PANEL_COORDINATE = { ...COORDINATE, spinnerRange: { min: -10000, max: 10000 } };

const PANEL_FIELDS = [
  { ...PANEL_COORDINATE, axis: "x", id: "hud-pos-x", label: "Posição X", help: HUD_HELP.panelX },
  { ...PANEL_COORDINATE, axis: "y", id: "hud-pos-y", label: "Posição Y", help: HUD_HELP.panelY },
] as const;

const INDICATOR_FIELDS = [
  {
    setting: "size_px",
    id: "ind-size-px",
    label: "Diâmetro",
    help: HUD_HELP.size,
    unit: "px",
    min: 16,
    max: 96,
    fallback: DEFAULT_INDICATOR.size_px,
  },
  {
    setting: "blue_alert_threshold_ms",
    id: "ind-blue-alert",
    label: "Alerta azul",
    help: HUD_HELP.blueAlert,
    unit: "ms",
    min: 0,
    max: 60000,
    step: 500,
    fallback: DEFAULT_INDICATOR.blue_alert_threshold_ms,
  },
  { ...COORDINATE, setting: "offset_x", id: "ind-offset-x", label: "Deslocamento X", help: HUD_HELP.offsetX },
  { ...COORDINATE, setting: "offset_y", id: "ind-offset-y", label: "Deslocamento Y", help: HUD_HELP.offsetY },
] as const;

interface HudIndicatorSettingsProps extends DraftProps {
  onRequestResetHud: () => void;
  onRequestResetIndicator: () => void;
  onOpenMotor: () => void;
}

export function HudIndicatorSettings(props: HudIndicatorSettingsProps) {
  return (
    <>
      <PanelCard {...props} />
      <IndicatorCard {...props} />
    </>
  );
}

function PanelCard({ config, onChange, onRequestResetHud }: HudIndicatorSettingsProps) {
  const move = (change: Partial<Point>) =>
    onChange(patch("general", ({ panel_pos }) => ({ panel_pos: { ...panel_pos, ...change } })));
  return (
    <Card>
      <CardHeader
        title="Painel HUD (Direct2D)"
        hint="Acompanha a janela do jogo sem roubar foco. Coordenadas relativas ao canto superior esquerdo do jogo."
      >
        <Button onClick={onRequestResetHud}>Resetar posição (210, 30)</Button>
      </CardHeader>
      <Callout tone="sky">
        <span aria-hidden="true" className="mr-2 text-sky-300">
          ✥
        </span>
        <strong>Dica:</strong> segure e arraste <strong>✥</strong> diretamente no HUD sobre o jogo para mover
        visualmente.
      </Callout>
      <div className="grid gap-2 @min-[540px]:grid-cols-2">
        {PANEL_FIELDS.map(({ axis, ...field }) => (
          <NumberRow
            key={axis}
            {...field}
            value={config.general.panel_pos[axis]}
            onCommit={(value) => move({ [axis]: value })}
          />
        ))}
      </div>
    </Card>
  );
}

function IndicatorCard({
  config,
  onChange,
  onRequestResetIndicator,
  onOpenMotor,
}: HudIndicatorSettingsProps) {
  const { indicator, timer_enabled: timerOn } = config.rotations;
  const shown = timerOn && indicator.enabled;
  const set = (change: Partial<IndicatorConfig>) =>
    onChange(patch("rotations", (rotations) => ({ indicator: { ...rotations.indicator, ...change } })));

  return (
    <Card look={timerOn ? "plain" : "dimmed"}>
      <CardHeader
        title="Indicador Circular (Rotações)"
        help={HUD_HELP.indicator}
        badge={!timerOn && <Pill>Oculto · Timer desligado</Pill>}
        hint="Círculo sobre o jogo que muda de cor conforme o Timer das Rotações 2-2-2 e 1,5."
      >
        <Button onClick={onRequestResetIndicator}>Restaurar padrão</Button>
        <ToggleSwitch
          ariaLabel="Ativar Indicador Circular"
          checked={shown}
          disabled={!timerOn}
          onChange={(enabled) => set({ enabled })}
        />
      </CardHeader>
      {!timerOn && (
        <Callout
          tone="amber"
          actions={
            <Button size="small" variant="warning" onClick={onOpenMotor}>
              Abrir Avançado → Motor
            </Button>
          }
        >
          O Indicador Circular só aparece quando o Timer está ligado.
        </Callout>
      )}
      <ColorLegend blueAlertMs={indicator.blue_alert_threshold_ms} />
      <div className={`grid gap-2 @min-[540px]:grid-cols-2 ${shown ? "" : "pointer-events-none opacity-50"}`}>
        <SettingRow
          className="col-span-full"
          label="Travar posição (ignorar cliques)"
          help={HUD_HELP.lock}
          badge={
            indicator.locked ? (
              <Pill tone="emerald">Travado</Pill>
            ) : (
              <Pill tone="amber">Destravado · arrastável</Pill>
            )
          }
        >
          <ToggleSwitch
            ariaLabel="Travar posição do Indicador Circular"
            accent="emerald"
            checked={indicator.locked}
            disabled={!shown}
            onChange={(locked) => set({ locked })}
          />
        </SettingRow>
        {INDICATOR_FIELDS.map(({ setting, ...field }) => (
          <NumberRow
            key={setting}
            {...field}
            value={indicator[setting]}
            onCommit={(value) => set({ [setting]: value })}
          />
        ))}
      </div>
    </Card>
  );
}

function ColorLegend({ blueAlertMs }: { blueAlertMs: number }) {
  const { green, blue, yellow, violet } = INDICATOR_COLORS;
  const entries = [
    { color: green, glow: 70, name: "Verde", meaning: "Pronto · executa na hora" },
    {
      color: blue,
      glow: 70,
      name: "Azul",
      // In a narrow row the bracket goes to the next line whole, never the "≤" without its seconds.
      meaning: (
        <>
          Quase pronto <span className="whitespace-nowrap">(≤ {Math.round(blueAlertMs / 1000)}s)</span>
        </>
      ),
    },
    { color: yellow, glow: 65, name: "Amarelo", meaning: "Aguardando CD / ritmo" },
    { color: violet, glow: 70, name: "Violeta", meaning: "Armado · vai no verde" },
  ];
  return (
    <ul className="grid grid-cols-2 gap-2 @min-[540px]:grid-cols-4">
      {entries.map(({ color, glow, name, meaning }) => (
        <li key={name} className="inset px-2.5 py-2">
          <p className="flex items-center gap-2 text-xs font-semibold text-slate-200">
            <span
              className="size-2.5 rounded-full"
              style={{
                background: color,
                boxShadow: `0 0 8px color-mix(in srgb, ${color} ${glow}%, transparent)`,
              }}
            />
            {name}
          </p>
          <p className="hint mt-0.5 text-3xs">{meaning}</p>
        </li>
      ))}
    </ul>
  );
}

function NumberRow({
  label,
  help,
  ...field
}: ComponentProps<typeof NumberField> & { label: string; help: Help }) {
  return (
    <div className="inset flex items-center justify-between gap-2 py-2 pr-2 pl-3">
      <FieldLabel htmlFor={field.id} help={help}>
        {label}
      </FieldLabel>
      <NumberField className="w-14" {...field} />
    </div>
  );
}
