import { useLayoutEffect, useRef, useState } from "preact/hooks";
import type { UpdateChannel } from "../../bridge/config";
import { pageApi } from "../../bridge/page_api";
import type { AppInfo } from "../../bridge/results";
import { Button } from "../../controls/button";
import { Callout, Card, CardHeader, ErrorLine, SettingRow } from "../../controls/layout";
import { SegmentedChoice } from "../../controls/segmented_choice";
import { ToggleSwitch } from "../../controls/toggle_switch";
import { useCell } from "../../draft/cell";
import { type DraftProps, patch } from "../../draft/edits";
import { normalizeChannel, versionDisplay } from "../../vocabulary/version";
import { resultText, UpdateFlow } from "./update_flow";

const scope = "Atualizações";

const CHANNELS = [
  { id: "stable", label: "Stable" },
  { id: "nightly", label: "Nightly" },
] as const;

const SWITCHES = [
  {
    setting: "auto_check_enabled",
    label: "Verificar atualizações ao abrir",
    ariaLabel: "Verificar atualizações automaticamente ao abrir",
    hint: "Checagem rápida e silenciosa a cada abertura (quando houver feed configurado).",
    help: {
      label: "Verificar ao abrir",
      scope,
      text: "Consulta o canal em segundo plano com timeout curto. Se a rede falhar, o app abre normalmente.",
    },
  },
  {
    setting: "auto_install_on_startup",
    label: "Instalar automaticamente na abertura",
    ariaLabel: "Instalar atualizações automaticamente na abertura",
    hint: "Desligado por padrão. Ligado, pede confirmação antes de fechar (só com o jogo fora de foco; com o jogo em foco, só avisa na UI).",
    help: {
      label: "Instalar na abertura",
      scope,
      text: "Com sessão ociosa, Configurações fechadas e jogo fora de foco, baixa em segundo plano e pede confirmação explícita antes de fechar (Sim = Atualizar agora). Com o jogo em foco, nunca abre popup — só avisa na UI. Desligado por padrão.",
    },
  },
] as const;

export interface UpdatesPanelProps extends DraftProps {
  appInfo: AppInfo | null;
}

export function UpdatesPanel({ config, onChange, appInfo }: UpdatesPanelProps) {
  const channel = normalizeChannel(config.updates.channel);
  return (
    <Card>
      <CardHeader
        title="Atualizações do aplicativo"
        hint="Verificação em segundo plano com assinatura verificada. Com instalação automática ligada, o app baixa em segundo plano e pede confirmação explícita antes de fechar (Sim = Atualizar agora, Não/Cancelar = Mais tarde) — mas SÓ com o jogo fora de foco. Com o jogo em foco, nunca abre popup: só avisa na UI (badge + botão). Nunca fecha sozinho sem confirmação, nem durante sessão ativa ou com as Configurações abertas — e nunca reabre o app sozinho após instalar."
      />
      <p className="text-xs text-slate-300">
        Versão atual <span className="font-mono text-white">{versionDisplay(appInfo).full}</span> · Canal{" "}
        {CHANNELS.find(({ id }) => id === channel)?.label}
      </p>
      <SettingRow
        label="Canal de atualização"
        hint="A próxima checagem já consulta o feed do canal escolhido."
        help={{
          label: "Canal de atualização",
          scope,
          text: "Stable é o canal comercial. Nightly recebe novidades antes, com risco maior. A troca vale na próxima checagem.",
        }}
      >
        <SegmentedChoice
          ariaLabel="Canal de atualização"
          options={CHANNELS}
          value={channel}
          onChange={(chosen) => onChange(patch("updates", { channel: chosen }))}
        />
      </SettingRow>
      {SWITCHES.map(({ setting, ariaLabel, ...row }) => (
        <SettingRow key={setting} {...row}>
          <ToggleSwitch
            ariaLabel={ariaLabel}
            checked={config.updates[setting]}
            onChange={(on) => onChange(patch("updates", { [setting]: on }))}
          />
        </SettingRow>
      ))}
      <UpdateActions channel={channel} runningVersion={appInfo?.version ?? ""} />
    </Card>
  );
}

function UpdateActions({ channel, runningVersion }: { channel: UpdateChannel; runningVersion: string }) {
  const version = useRef(runningVersion);
  version.current = runningVersion;
  const [flow] = useState(() => new UpdateFlow(pageApi, () => version.current));
  const checking = useCell(flow.checking);
  const installing = useCell(flow.installing);
  const result = useCell(flow.result);
  const error = useCell(flow.error);
  useLayoutEffect(() => flow.follow(channel), [flow, channel]);
  const offered = result?.available ? result.latest_version : null;

  return (
    <>
      <div className="flex flex-wrap gap-2">
        <Button disabled={checking} onClick={flow.check}>
          {checking ? "Verificando..." : "Verificar agora"}
        </Button>
        {offered && (
          <Button variant="accent" disabled={installing} onClick={flow.install}>
            {installing ? "Instalando..." : `Atualizar agora (v${offered})`}
          </Button>
        )}
      </div>
      {offered && (
        <Callout tone="amber">
          Ao atualizar, o Trevale fecha e o instalador conclui — depois reabra o app (como Administrador, se
          preferir). Salvamento pendente será perdido.
        </Callout>
      )}
      {result && (
        <p role="status" className="text-xs wrap-anywhere text-slate-300">
          {resultText(result)}
        </p>
      )}
      <ErrorLine>{error}</ErrorLine>
    </>
  );
}
