import type { MacroMode } from "../../bridge/config";
import { Pill } from "../../controls/badges";
import type { Help } from "../../controls/help_popover";
import { Card, CardHeader, SettingRow } from "../../controls/layout";
import { ReadinessCard } from "../../controls/readiness_card";
import { ToggleSwitch } from "../../controls/toggle_switch";
import { type DraftProps, patch } from "../../draft/edits";
import { useAllModeReadiness } from "../../draft/evaluation";
import { MODE_SCREENS, type Navigation } from "../../frame/route";
import { modeLabel } from "../../vocabulary/labels";

const CONTROLLER_HELP: Help = {
  label: "Ativar controle ao abrir",
  scope: "Controle Xbox",
  text: "Inicia o Trevale já lendo o controle Xbox (XInput). Você ainda pode ligar ou pausar o controle a qualquer momento pelo HUD ou no menu Controle.",
};

const ModeCards: { mode: MacroMode; subtitle: string }[] = [
  { mode: "simple_combo", subtitle: "Sequência principal + pós-combo agendado" },
  { mode: "rotation_222", subtitle: "3 duplas (Tank + Secundário) + Ritmo Adaptativo" },
  { mode: "rotation_15", subtitle: "2 trios (Abre / Meio / Finalizador) + Ritmo Adaptativo" },
];

type StartupOptionsProps = DraftProps & Pick<Navigation, "onSelectTab">;

export function StartupOptions(props: StartupOptionsProps) {
  return (
    <Card>
      <CardHeader
        title="Ao iniciar o Trevale"
        hint="Preferências aplicadas automaticamente quando o programa abre."
      />
      <SettingRow
        label="Ativar controle automaticamente ao abrir"
        help={CONTROLLER_HELP}
        hint="Começa com a leitura do controle ligada sem precisar ativar manualmente."
      >
        <ToggleSwitch
          ariaLabel="Ativar controle automaticamente ao abrir o Trevale Macro"
          checked={props.config.general.use_controller}
          onChange={(use_controller) => props.onChange(patch("general", { use_controller }))}
        />
      </SettingRow>
      <div className="border-t border-line pt-3">
        <h3 className="text-xs font-semibold text-slate-200">Modo padrão ao iniciar</h3>
        <p className="hint mt-0.5">
          Define qual modo entra ativo ao abrir o Trevale (também aplicado ao salvar).
        </p>
      </div>
      <DefaultModePicker {...props} />
    </Card>
  );
}

function DefaultModePicker({ config, onChange, onSelectTab }: StartupOptionsProps) {
  const readiness = useAllModeReadiness();
  const selected = config.general.active_mode;
  return (
    <>
      <div className="grid gap-1.5 @min-[560px]:grid-cols-3">
        {ModeCards.map(({ mode, subtitle }) => (
          <button
            key={mode}
            type="button"
            aria-pressed={mode === selected}
            className="inset flex flex-col gap-1 px-2 py-2.5 text-left transition-colors hover:border-white/20 aria-pressed:border-sky-400/50 aria-pressed:bg-sky-500/12 aria-pressed:ring-1 aria-pressed:ring-sky-400/30"
            onClick={() => onChange(patch("general", { active_mode: mode }))}
          >
            <span className="flex w-full flex-wrap items-center justify-between gap-1">
              <strong className="text-2xs font-bold text-white">{modeLabel(mode)}</strong>
              {readiness[mode].ready ? (
                <Pill tone="emerald">Pronto</Pill>
              ) : (
                <Pill tone="amber">Não config.</Pill>
              )}
            </span>
            <span className="hint">{subtitle}</span>
          </button>
        ))}
      </div>
      <ReadinessCard
        title={`Modo padrão "${modeLabel(selected)}" ainda não está configurado`}
        readiness={readiness[selected]}
        actionLabel={`Abrir ${modeLabel(selected)}`}
        onAction={() => onSelectTab(MODE_SCREENS[selected])}
      />
    </>
  );
}
