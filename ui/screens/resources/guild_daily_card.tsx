import { Pill } from "../../controls/badges";
import { Button } from "../../controls/button";
import { ConfirmButton } from "../../controls/confirm_button";
import type { Prompt } from "../../controls/confirm_dialog";
import type { Help } from "../../controls/help_popover";
import { Callout, Card, CardHeader, SettingRow } from "../../controls/layout";
import { NoticeList } from "../../controls/notice_list";
import { NumberField } from "../../controls/number_field";
import { patch } from "../../draft/edits";
import { filmState, hasMousePoint, pointText } from "../../vocabulary/points";
import {
  type CalibrationProps,
  clearGuildDaily,
  guildDailyCount,
  guildDailyState,
} from "./calibration_state";

const DELAY_HELP: Help = {
  label: "Espera entre Renovar e Confirmar",
  scope: "Guild Daily · sem reset",
  text: "Tempo (ms) que o macro aguarda após clicar em Renovar até o pop-up de confirmação abrir no jogo para clicar em Confirmar.",
  tip: "Aumente se a janela de confirmação demorar para aparecer (padrão: 300 ms).",
};

const CLEAR_PROMPT: Prompt = {
  tone: "warning",
  title: "Limpar calibração da Guild Daily?",
  description: "As coordenadas de Renovar e Confirmar serão removidas.",
  confirmLabel: "Limpar Guild Daily",
};

const POINTS = [
  {
    field: "renew_pos",
    kind: "guild_daily_renew",
    title: "1. Botão Renovar",
    instruction: "Abra a janela de Guild Daily no jogo e clique sobre o botão",
    gameButton: "Renovar",
    action: "Calibrar Renovar",
  },
  {
    field: "confirm_pos",
    kind: "guild_daily_confirm",
    title: "2. Botão Confirmar",
    instruction: "Com o pop-up de confirmação aberto no jogo, clique sobre o botão",
    gameButton: "Confirmar",
    action: "Calibrar Confirmar",
  },
] as const;

export function GuildDailyCard(props: CalibrationProps) {
  const { config, status, onChange } = props;
  const { calibrating, noWindow } = filmState(status);
  const state = guildDailyState(config, status);

  return (
    <Card>
      <CardHeader
        title="Calibração da Guild Daily (2 cliques)"
        badge={<Pill tone={state === "Pronto" ? "emerald" : "amber"}>{state}</Pill>}
        hint="Ao acionar Guild Daily, o macro clica em Renovar, aguarda o tempo abaixo e clica em Confirmar."
      >
        {guildDailyCount(config.guild_daily) > 0 && (
          <ConfirmButton
            size="small"
            disabled={calibrating}
            prompt={CLEAR_PROMPT}
            onConfirm={() => onChange(clearGuildDaily)}
          >
            Limpar calibração
          </ConfirmButton>
        )}
      </CardHeader>
      {noWindow && (
        <Callout tone="amber">
          Abra a janela do jogo com o diálogo da Guild Daily visível para calibrar os botões.
        </Callout>
      )}
      <SettingRow
        label="Espera entre Renovar e Confirmar (ms)"
        htmlFor="guild-daily-delay-ms"
        help={DELAY_HELP}
        hint="Padrão: 300 ms · pausa o Lure automaticamente durante os dois cliques."
      >
        <NumberField
          eager
          id="guild-daily-delay-ms"
          min={0}
          max={5000}
          step={25}
          fallback={0}
          value={config.guild_daily.confirm_delay_ms}
          onCommit={(confirm_delay_ms) => onChange(patch("guild_daily", { confirm_delay_ms }))}
        />
      </SettingRow>
      <NoticeList codes={["guild_daily_resized", "guild_daily_incomplete"]} />
      <div className="grid gap-2 @min-[540px]:grid-cols-2">
        {POINTS.map((point) => (
          <PointBox {...props} {...point} />
        ))}
      </div>
    </Card>
  );
}

function PointBox({
  config,
  status,
  onStartCalibration,
  ...point
}: CalibrationProps & (typeof POINTS)[number]) {
  const { calibrating, noWindow } = filmState(status);
  const position = config.guild_daily[point.field];
  const marked = hasMousePoint(position, config.guild_daily.client_size);

  return (
    <div role="group" aria-label={point.title} className="inset flex flex-col gap-2 p-3">
      <div className="flex items-center justify-between gap-2">
        <h3 className="text-xs font-semibold text-slate-200">{point.title}</h3>
        <Pill tone={marked ? "emerald" : "slate"}>{marked ? "Calibrado" : "Pendente"}</Pill>
      </div>
      <p className="hint flex-1">
        {point.instruction} <strong>{point.gameButton}</strong> na película escura.
      </p>
      <div className="flex flex-wrap items-center justify-between gap-2">
        <span className={`font-mono text-2xs ${marked ? "text-slate-100" : "text-slate-500"}`}>
          {marked ? pointText(position) : "Sem coordenada"}
        </span>
        <Button
          variant="accent"
          disabled={calibrating || noWindow}
          onClick={() => onStartCalibration(point.kind)}
        >
          {calibrating ? "Calibrando..." : point.action}
        </Button>
      </div>
    </div>
  );
}
