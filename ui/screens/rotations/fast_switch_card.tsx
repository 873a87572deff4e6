import type { ComponentChildren } from "preact";
import { useState } from "preact/hooks";
import { Pill, type Tone, TONES } from "../../controls/badges";
import { Card } from "../../controls/layout";
import { ToggleSwitch } from "../../controls/toggle_switch";

const DETAILS_ID = "fast-switch-details";

export function FastSwitchCard({
  enabled,
  onToggle,
}: {
  enabled: boolean;
  onToggle: (enabled: boolean) => void;
}) {
  const [open, setOpen] = useState(false);
  return (
    <Card>
      <div className="flex items-center gap-4">
        <button
          type="button"
          aria-expanded={open}
          aria-controls={DETAILS_ID}
          title={open ? "Ocultar explicação" : "Ver explicação"}
          className="group flex min-w-0 flex-1 items-center gap-2 rounded text-left"
          onClick={() => setOpen(!open)}
        >
          <svg
            viewBox="0 0 16 16"
            aria-hidden="true"
            className="size-3.5 shrink-0 fill-none stroke-slate-400 stroke-2 transition-transform group-aria-expanded:rotate-90"
          >
            <path d="m6 3 5 5-5 5" stroke-linecap="round" stroke-linejoin="round" />
          </svg>
          <span className="text-sm font-semibold text-white">Troca rápida</span>
          <Pill tone={enabled ? "emerald" : "slate"}>{enabled ? "Ligada" : "Desligada"}</Pill>
          <span className="hint group-hover:text-sky-200">
            {open ? "Ocultar explicação" : "Como funciona?"}
          </span>
        </button>
        <ToggleSwitch
          accent="emerald"
          ariaLabel="Ativar Troca rápida"
          checked={enabled}
          onChange={onToggle}
        />
      </div>
      {open && <FastSwitchExplanation />}
    </Card>
  );
}

function Box({ tone, title, children }: { tone: Tone; title: string; children: ComponentChildren }) {
  return (
    <div className={`rounded-lg border p-3 ${TONES[tone]}`}>
      <h3 className="mb-1 text-xs font-semibold">{title}</h3>
      <div className="text-slate-300">{children}</div>
    </div>
  );
}

function FastSwitchExplanation() {
  return (
    <div id={DETAILS_ID} className="hint flex flex-col gap-3 leading-relaxed">
      <p>
        Encurta a espera do secundário na troca de time de forma inteligente, sem deixar o Tank preso no
        próximo respawn esperando o cooldown voltar dentro da Ball.
      </p>
      <HowItWorks />
      <p>
        Nos dois jeitos nenhuma skill sai em cooldown. A diferença é o equilíbrio entre{" "}
        <strong>trocar mais cedo</strong> (menos barrel de dano) e <strong>zerar a espera no Combar</strong>.
      </p>
      <WhenToUse />
      <p>
        <strong>Dica:</strong> teste uns 10–15 min de cada jeito na mesma rota e compare a volta média em "Ao
        vivo". O balanceamento respeita até o Ajuste Fino: mesmo com pausa pós-combo zerada, o macro evita
        devolver o secundário cedo demais quando isso travaria o Tank.
      </p>
    </div>
  );
}

function HowItWorks() {
  return (
    <div className="grid gap-2 @min-[540px]:grid-cols-2">
      <Box tone="slate" title="Desligada (padrão)">
        O macro aprende o seu ritmo (mediana das últimas voltas) e segura o secundário fora o suficiente para
        o próximo Combar sair sem espera pelo secundário. Fora da Ball o cooldown anda no dobro da velocidade.
        Com lures longos, ele já troca na hora.
      </Box>
      <Box tone="sky" title="Ligada (inteligente)">
        Reduz o tempo fora do secundário ao máximo <strong>mantendo um limite seguro</strong>: transfere no
        máximo ~4 s de espera para o próximo Combar. Quando o secundário tem CD alto, ele ainda fica um pouco
        fora para nunca travar o Tank 15–30 s no respawn com skill pronta.
      </Box>
    </div>
  );
}

function WhenToUse() {
  return (
    <div className="grid gap-2 @min-[540px]:grid-cols-2">
      <Box tone="emerald" title="Vale ligar quando">
        <ul className="list-disc space-y-1 pl-4">
          <li>
            Você usa a <strong>barrel de dano</strong> (que conta o tempo fora da Ball) ou quer trocar de time
            mais cedo depois do combo sem correr risco de morrer esperando no Tank.
          </li>
          <li>
            Seus lures são médios ou longos: nos times com secundário rápido ela troca na hora e, nos de CD
            mais alto, segura só o necessário para a volta continuar fluida.
          </li>
        </ul>
      </Box>
      <Box tone="amber" title="Melhor deixar desligada quando">
        <ul className="list-disc space-y-1 pl-4">
          <li>
            Você prefere que o <strong>Combar</strong> fique verde assim que terminar o lure (sem esses ~1–4 s
            ocasionais de espera pelo secundário na Ball).
          </li>
          <li>
            Você não se importa com alguns segundos extras no secundário fora da Ball e quer o ritmo padrão
            P50 cuidando de tudo sozinho.
          </li>
        </ul>
      </Box>
    </div>
  );
}
