import type { Config, MacroMode } from "../../bridge/config";
import type { RotationTelemetry } from "../../bridge/results";
import { Pill, type Tone } from "../../controls/badges";
import { Button } from "../../controls/button";
import { Callout, Card, CardHeader, EmptyNote } from "../../controls/layout";
import { ReadinessCard } from "../../controls/readiness_card";
import { useModeReadiness } from "../../draft/evaluation";
import type { Navigation } from "../../frame/route";
import { modeLabel } from "../../vocabulary/labels";
import type { RotationMode } from "./profiles";
import { readinessAction, type ReadinessLinks } from "./readiness_action";
import { LapTable, TelemetryTiles } from "./telemetry";

/** How the telemetry names each rotation. */
const TELEMETRY_MODES: Record<RotationMode, string> = { rotation_222: "2-2-2", rotation_15: "1,5" };

export interface LivePanelProps extends ReadinessLinks, Pick<Navigation, "onOpenAdvanced"> {
  mode: RotationMode;
  runtimeMode: MacroMode;
  config: Config;
  controllerEnabled: boolean;
  telemetry: RotationTelemetry | null;
  onActivateMode: (mode: MacroMode) => void;
  onResyncNow: () => void;
}

export function RotationLivePanel(props: LivePanelProps) {
  const { mode, config, controllerEnabled, telemetry, onOpenAdvanced, onOpenCommands } = props;
  const readiness = useModeReadiness(mode);
  const title = modeLabel(mode);
  const { timer_enabled: timer, adaptive_rhythm_enabled, indicator } = config.rotations;
  const adaptive = timer && adaptive_rhythm_enabled;

  return (
    <>
      <ReadinessCard
        title={`${title} ainda não está pronta para rodar`}
        readiness={readiness}
        {...readinessAction(mode, readiness, controllerEnabled, props)}
      />
      <Card>
        <ModeHeader {...props} ready={readiness.ready} />
        <div className="inset flex flex-wrap items-center gap-1.5 p-2">
          <SwitchPill name="Timer" tone="emerald" on={timer} />
          <SwitchPill name="P50" tone="violet" on={adaptive} />
          <SwitchPill name="Indicador" tone="sky" on={timer && indicator.enabled} />
          <Button size="small" className="ml-auto" onClick={() => onOpenAdvanced("timer")}>
            Ajustar em Avançado → Motor
          </Button>
        </div>
        {telemetry?.active && telemetry.mode === TELEMETRY_MODES[mode] ? (
          <>
            <TelemetryTiles telemetry={telemetry} timer={timer} adaptive={adaptive} />
            <LapTable laps={telemetry.recent_laps} />
          </>
        ) : (
          <EmptyNote>
            {readiness.ready
              ? `Ative ${title} acima para acompanhar o plano calculado, o Indicador Circular e a telemetria de voltas em tempo real.`
              : `Conclua os itens pendentes acima para liberar o motor e a telemetria da ${title}.`}
          </EmptyNote>
        )}
        <Callout
          actions={
            <Button size="small" onClick={() => onOpenCommands("chamadas")}>
              Abrir Chamadas & Atalhos
            </Button>
          }
        >
          Teclas de chamada (1–6) e atalhos globais de rotação ficam em{" "}
          <strong>Comandos → Chamadas & Atalhos</strong>.
        </Callout>
      </Card>
    </>
  );
}

function ModeHeader({
  mode,
  runtimeMode,
  ready,
  onActivateMode,
  onResyncNow,
}: LivePanelProps & { ready: boolean }) {
  const active = runtimeMode === mode;
  const activePill = ready ? (
    <Pill tone="emerald">Modo ativo</Pill>
  ) : (
    <Pill tone="amber">Ativo · Não configurado</Pill>
  );

  return (
    <CardHeader
      title={`Estado ao vivo · ${modeLabel(mode)}`}
      badge={active ? activePill : <Pill>Inativo</Pill>}
      hint="Plano teórico calculado em tempo real + Ritmo Adaptativo P50 e histórico das últimas voltas."
    >
      {active ? (
        <>
          <Button
            size="small"
            variant="warning"
            title="Zera os cooldowns internos, limpa o histórico P50, volta ao Time 1 e chama o Pokémon do Slot 1"
            disabled={!ready}
            onClick={onResyncNow}
          >
            ↻ Reiniciar Rotação
          </Button>
          <Button size="small" onClick={() => onActivateMode("simple_combo")}>
            Voltar p/ Simples
          </Button>
        </>
      ) : (
        <Button variant="primary" onClick={() => onActivateMode(mode)}>
          Ativar {modeLabel(mode)}
        </Button>
      )}
    </CardHeader>
  );
}

function SwitchPill({ name, tone, on }: { name: string; tone: Tone; on: boolean }) {
  return (
    <Pill tone={on ? tone : "slate"}>
      {name} {on ? "ON" : "OFF"}
    </Pill>
  );
}
