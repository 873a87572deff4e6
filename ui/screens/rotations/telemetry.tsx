import type { LapTelemetry, RotationTelemetry } from "../../bridge/results";
import type { Help } from "../../controls/help_popover";
import { ValueTile } from "../../controls/layout";
import { INDICATOR_COLORS } from "../../vocabulary/defaults";

const SHOWN_LAPS = 5;

const READY_STYLE = {
  dot: INDICATOR_COLORS.green,
  glow: "rgba(51, 204, 102, 0.75)",
  label: "Verde · Pronto",
};

const INDICATOR_COLOR_STYLES: Record<string, typeof READY_STYLE> = {
  green: READY_STYLE,
  blue: { dot: INDICATOR_COLORS.blue, glow: "rgba(51, 163, 255, 0.75)", label: "Azul · Quase pronto" },
  yellow: { dot: INDICATOR_COLORS.yellow, glow: "rgba(255, 224, 51, 0.7)", label: "Amarelo · Aguardando" },
  violet: { dot: INDICATOR_COLORS.violet, glow: "rgba(178, 102, 255, 0.75)", label: "Violeta · Armado" },
};

const PLAN_HELP: Help = {
  label: "Volta do Plano",
  scope: "Planejador",
  text: "Duração teórica mínima de 1 volta completa calculada com base nos cooldowns do perfil e nas esperas configuradas.",
};

const RHYTHM_HELP: Help = {
  label: "Ritmo Atual (P50)",
  scope: "Ritmo Adaptativo",
  text: "Mediana (P50) da duração real das suas últimas voltas válidas. O motor usa esse valor para ajustar quanto tempo cada Pokémon precisa ficar fora da Ball.",
};

interface TelemetryTilesProps {
  telemetry: RotationTelemetry;
  timer: boolean;
  adaptive: boolean;
}

export function TelemetryTiles({ telemetry, timer, adaptive }: TelemetryTilesProps) {
  const { dot, glow, label } = INDICATOR_COLOR_STYLES[telemetry.indicator_color] ?? READY_STYLE;
  const withoutRhythm = adaptive ? "Coletando..." : "Desligado";

  return (
    <div className="grid grid-cols-2 gap-2 @min-[600px]:grid-cols-4">
      <ValueTile label="Indicador">
        <span
          className="size-2.5 shrink-0 rounded-full"
          style={{ background: dot, boxShadow: `0 0 8px ${glow}` }}
        />
        {timer ? label : "Manual (Timer OFF)"}
      </ValueTile>
      <ValueTile label="Fase Atual">
        T{telemetry.team_number} · {telemetry.phase_label}
      </ValueTile>
      <ValueTile label="Volta do Plano" help={PLAN_HELP}>
        {telemetry.plan_lap_ms}ms
      </ValueTile>
      <ValueTile label={`Ritmo Atual (P50 · ${telemetry.adaptive_samples})`} help={RHYTHM_HELP}>
        {telemetry.adaptive_ref_ms > 0 ? `${telemetry.adaptive_ref_ms}ms` : withoutRhythm}
      </ValueTile>
    </div>
  );
}

export function LapTable({ laps }: { laps: LapTelemetry[] }) {
  if (laps.length === 0) return null;
  return (
    <div className="inset overflow-x-auto">
      <table className="w-full text-right text-2xs whitespace-nowrap tabular-nums [&_:is(th,td)]:px-2 [&_:is(th,td)]:py-1.5 [&_:is(th,td):first-child]:text-left">
        <thead className="text-3xs text-slate-400">
          <tr>
            <th>Volta</th>
            <th>Real</th>
            <th>Plano</th>
            <th title="Diferença entre a volta real e o plano (negativo = mais rápido que o plano)">Dif.</th>
            <th>Eficiência</th>
            <th title="Tempo médio gasto por lure nesta volta">Tempo/Lure</th>
          </tr>
        </thead>
        <tbody className="font-mono text-slate-200">
          {laps.slice(0, SHOWN_LAPS).map((lap) => (
            <tr key={lap.lap_number} className="border-t border-line">
              <td>#{lap.lap_number}</td>
              <td>{lap.real_ms}ms</td>
              <td>{lap.plan_ms}ms</td>
              <td className={lap.delta_ms > 0 ? "text-amber-300" : "text-emerald-300"}>
                {lap.delta_ms >= 0 && "+"}
                {lap.delta_ms}ms
              </td>
              <td>{lap.efficiency_pct === null ? "—" : `${lap.efficiency_pct.toFixed(1)}%`}</td>
              <td>{lap.ms_per_lure}ms</td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
