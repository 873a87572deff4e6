import type { LureConfig } from "../../bridge/config";
import type { Help } from "../../controls/help_popover";
import { OptionalKeyInput } from "../../controls/hotkey_input";
import { Card, CardHeader, SettingRow } from "../../controls/layout";
import { NoticeList } from "../../controls/notice_list";
import { NumberField } from "../../controls/number_field";
import { SegmentedChoice } from "../../controls/segmented_choice";
import { ToggleSwitch } from "../../controls/toggle_switch";
import { type DraftProps, patch } from "../../draft/edits";

const METHOD_LABEL = "Método de envio ao ponto (2 tiles à frente)";

const METHODS = [
  { id: "order", label: "Mover Pokémon (Order)" },
  { id: "click", label: "Clique Esquerdo" },
] as const;

const MOVE_KEY_HELP: Help = {
  label: "Tecla Mover Pokémon (Order)",
  scope: "Lure",
  text: "Tecla configurada no jogo para mandar o Pokémon ir até o cursor. Só é obrigatória quando o método 'Clique Esquerdo' não está escolhido.",
};

const AIM_HELP: Help = {
  label: "Mira Direcional",
  scope: "Controle Xbox",
  text: "Segurando Capturar ou Trocar Alvo parado no controle e inclinando o analógico, o cursor acompanha 1 tile ao redor do personagem nas 8 direções e dispara ao soltar o botão.",
};

const TIMINGS = [
  {
    field: "interval_ms",
    id: "lure-interval-ms",
    label: "Repetição do Lure",
    hint: "Reenvio enquanto segura uma direção (padrão: 500 ms).",
    limits: { min: 50, max: 5000, step: 25 },
    // Committed as typed, each digit would be clamped on its own: "200" would pass through 50, 500 and 5000.
    eager: false,
    help: {
      label: "Repetição do Lure",
      scope: "Lure · sem reset",
      text: "A cada quantos milissegundos o Lure reenvia o comando de mover o Pokémon 2 tiles à frente enquanto você segura uma direção. Ao mudar de direção o envio é imediato.",
      tip: "Diminua para o Pokémon reagir mais rápido; aumente para enviar menos comandos (padrão: 500 ms).",
    },
  },
  {
    field: "pause_after_action_ms",
    id: "lure-pause-ms",
    label: "Pausa após usar o mouse",
    hint: "Evita puxar o cursor em Captura, Mira ou Daily (padrão: 400 ms).",
    limits: { min: 0, max: 5000, step: 50 },
    eager: true,
    help: {
      label: "Pausa do Lure após usar o mouse",
      scope: "Lure · Captura · Composta · Daily",
      text: "Por quanto tempo o Lure fica pausado após uma ação que usa o cursor (Captura, Mira Direcional, Ação Composta com mouse ou Guild Daily), evitando que o Lure puxe o mouse de volta antes de a ação concluir.",
      tip: "Padrão: 400 ms. Aumente se o Lure ainda atrapalhar o lançamento de balls ou cliques.",
    },
  },
] as const;

interface LureProps {
  lure: LureConfig;
  set: (fields: Partial<LureConfig>) => void;
}

export function LureCard({ config, onChange }: DraftProps) {
  const { lure, movement_keys: keys } = config;
  const set: LureProps["set"] = (fields) => onChange(patch("lure", fields));

  return (
    <Card>
      <CardHeader
        title="Lure / Pokémon Segue"
        hint="Move o Pokémon 2 tiles à frente na direção em que você anda e envia Pokestop ao desligar."
      >
        <ToggleSwitch
          ariaLabel="Ativar Lure / Pokémon Segue"
          checked={lure.enabled}
          onChange={(enabled) => set({ enabled })}
        />
      </CardHeader>
      <div className={`flex flex-col gap-2 transition-opacity ${lure.enabled ? "" : "opacity-50"}`}>
        <SettingRow
          label="Ativar Lure pelo teclado"
          hint={
            <>
              Acompanha <strong>{[keys.up, keys.left, keys.down, keys.right].join(" / ")}</strong> mesmo sem
              controle conectado (apenas com o jogo em foco).
            </>
          }
        >
          <ToggleSwitch
            ariaLabel="Ativar Lure pelo teclado"
            checked={lure.follow_keyboard}
            disabled={!lure.enabled}
            onChange={(follow_keyboard) => set({ follow_keyboard })}
          />
        </SettingRow>
        <MethodRows lure={lure} set={set} />
        <TimingRows lure={lure} set={set} />
      </div>
    </Card>
  );
}

function MethodRows({ lure, set }: LureProps) {
  return (
    <>
      <SettingRow
        label={METHOD_LABEL}
        hint={
          lure.use_left_click && "Só funciona se a opção de mover o Pokémon com clique estiver ativa no jogo."
        }
      >
        <SegmentedChoice
          ariaLabel={METHOD_LABEL}
          options={METHODS}
          value={lure.use_left_click ? "click" : "order"}
          onChange={(method) => set({ use_left_click: method === "click" })}
        />
      </SettingRow>
      <NoticeList codes={["lure_missing_poke_move"]} />
      {!lure.use_left_click && (
        <SettingRow
          label="Tecla Mover Pokémon (Order)"
          help={MOVE_KEY_HELP}
          hint="Obrigatória neste método: sem ela o Lure não liga."
        >
          <OptionalKeyInput
            placeholder="Sem tecla"
            clearLabel="Limpar tecla"
            value={lure.poke_move_key}
            onChange={(poke_move_key) => set({ poke_move_key })}
          />
        </SettingRow>
      )}
    </>
  );
}

function TimingRows({ lure, set }: LureProps) {
  return (
    <div className="grid gap-2 @min-[560px]:grid-cols-2">
      {TIMINGS.map(({ field, id, limits, eager, ...texts }) => (
        <SettingRow htmlFor={id} {...texts}>
          <NumberField
            {...limits}
            eager={eager}
            id={id}
            unit="ms"
            fallback={limits.min}
            value={lure[field]}
            onCommit={(value) => set({ [field]: value })}
          />
        </SettingRow>
      ))}
    </div>
  );
}

export function DirectionalAimCard({ config, onChange }: DraftProps) {
  const enabled = config.capture.directional_aim_enabled;
  return (
    <Card>
      <CardHeader
        title="Mira Direcional"
        help={AIM_HELP}
        hint="Segure Capturar ou Trocar Alvo parado no controle e incline o analógico nas 8 direções para posicionar o cursor 1 tile ao redor."
      >
        <ToggleSwitch
          ariaLabel="Ativar Mira Direcional"
          checked={enabled}
          onChange={(directional_aim_enabled) => onChange(patch("capture", { directional_aim_enabled }))}
        />
      </CardHeader>
      <div className={`inset hint space-y-1 px-3 py-2.5 transition-opacity ${enabled ? "" : "opacity-50"}`}>
        <p>
          • <strong>Capturar + analógico:</strong> move o mouse 1 tile e dispara a próxima <em>Ball Mira</em>{" "}
          ao soltar.
        </p>
        <p>
          • <strong>Trocar Alvo + analógico:</strong> move o mouse 1 tile e faz <em>Clique Direito</em> ao
          soltar.
        </p>
        <p>Toque rápido (sem inclinar o analógico) executa a ação normal instantaneamente.</p>
      </div>
    </Card>
  );
}
