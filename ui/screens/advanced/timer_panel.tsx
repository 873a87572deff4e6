import { Pill } from "../../controls/badges";
import { Button } from "../../controls/button";
import type { Help } from "../../controls/help_popover";
import { Callout, Card, CardHeader, SettingRow } from "../../controls/layout";
import { ToggleSwitch } from "../../controls/toggle_switch";
import { type DraftProps, patch } from "../../draft/edits";
import type { Navigation } from "../../frame/route";

const TIMER_HELP: Help = {
  label: "Timer de Cooldown e Ação Armada",
  scope: "Rotações 2-2-2 e 1,5",
  text: "Calcula o momento exato em que cada Pokémon estará com o cooldown pronto, colore o Indicador Circular e permite apertar o botão antes da hora (armando o disparo para o instante exato do verde). Desligado, todo aperto executa imediatamente sem controle de tempo.",
};

const RHYTHM_HELP: Help = {
  label: "Ritmo Adaptativo",
  scope: "Rotações 2-2-2 e 1,5",
  text: "Acompanha a duração das suas últimas voltas (ignorando pausas longas acima de 135% e voltas muito curtas abaixo de 50%), calcula a mediana (P50) e ajusta automaticamente o tempo das trocas para acompanhar a velocidade real do seu respawn.",
};

type OpenGeneral = Pick<Navigation, "onOpenGeneral">;

export function TimerPanel({
  config,
  onChange,
  onRequestReset,
  onOpenGeneral,
}: DraftProps & OpenGeneral & { onRequestReset: () => void }) {
  const { timer_enabled: timerOn, adaptive_rhythm_enabled: rhythmOn } = config.rotations;
  const { in_ball_block_ms: blockMs, adaptive_window_laps: laps } = config.fine_tuning;

  return (
    <>
      <Card>
        <CardHeader
          title="Motor de Tempo & Ritmo (Rotação 2-2-2 e 1,5)"
          hint={
            <>
              Configuração compartilhada pelas duas rotações. O planejador discreto de cooldown (blocos de{" "}
              <strong>{blockMs} ms</strong> na Ball) roda sempre junto ao Timer.
            </>
          }
        >
          <Button onClick={onRequestReset}>Restaurar padrão</Button>
        </CardHeader>
        <SettingRow
          label="1. Timer de Cooldown e Ação Armada"
          help={TIMER_HELP}
          badge={timerOn ? <Pill tone="emerald">Automático / Armado</Pill> : <Pill>100% Manual</Pill>}
          hint="Calcula o plano de cooldown e permite armar o disparo antes do sinal verde."
        >
          <ToggleSwitch
            ariaLabel="Ativar Timer e Ação Armada"
            checked={timerOn}
            onChange={(timer_enabled) => onChange(patch("rotations", { timer_enabled }))}
          />
        </SettingRow>
        <SettingRow
          className={`ml-5 ${timerOn ? "" : "opacity-50"}`}
          label="2. Ritmo Adaptativo (P50)"
          help={RHYTHM_HELP}
          hint={
            <>
              Mede as últimas <strong>{laps} voltas</strong> para acompanhar a velocidade real do seu respawn.
            </>
          }
        >
          <ToggleSwitch
            ariaLabel="Ativar Ritmo Adaptativo P50"
            accent="violet"
            checked={timerOn && rhythmOn}
            disabled={!timerOn}
            onChange={(on) => onChange(patch("rotations", { adaptive_rhythm_enabled: on }))}
          />
        </SettingRow>
      </Card>
      <GeneralLinks onOpenGeneral={onOpenGeneral} />
    </>
  );
}

function GeneralLinks({ onOpenGeneral }: OpenGeneral) {
  const links = (
    <>
      <Button size="small" onClick={() => onOpenGeneral("hud")}>
        HUD & Indicador
      </Button>
      <Button size="small" onClick={() => onOpenGeneral("teclado")}>
        Teclado
      </Button>
      <Button size="small" onClick={() => onOpenGeneral("raridades")}>
        Raridades
      </Button>
    </>
  );
  return (
    <Callout actions={links}>
      Visual do <strong>Indicador Circular</strong>, tempos globais de <strong>Teclado</strong> e{" "}
      <strong>Raridades</strong> ficam em <strong className="text-sky-300">Geral</strong>.
    </Callout>
  );
}
