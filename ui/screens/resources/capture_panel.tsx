import type { Chord } from "../../bridge/config";
import { Pill } from "../../controls/badges";
import { Button } from "../../controls/button";
import { OptionalKeyInput } from "../../controls/hotkey_input";
import { Callout, Card, CardHeader } from "../../controls/layout";
import { type DraftProps, patch } from "../../draft/edits";
import type { Navigation } from "../../frame/route";

const SLOTS = [0, 1, 2];

const BALL_CARDS = [
  {
    field: "special_balls",
    title: "Captura Direta (no personagem)",
    slotName: "Ball Direta",
    tone: "sky",
    gameOption: "Usar em si",
    help: {
      label: "Rotação circular de Balls",
      scope: "Captura Direta",
      text: "Cada toque rápido em Capturar dispara a próxima ball preenchida na ordem circular 1 → 2 → 3 → 1, pulando slots vazios.",
    },
    Text: () => (
      <>
        Rotaciona até 3 balls ao dar um <strong>toque rápido</strong> em Capturar (sem mover o mouse). Na
        Action Bar do jogo, marque <strong>Usar em si</strong> nestas teclas.
      </>
    ),
  },
  {
    field: "mouse_balls",
    title: "Captura com Mira Direcional (cursor)",
    slotName: "Ball Mira",
    tone: "violet",
    gameOption: "Uso inteligente",
    help: {
      label: "Rotação circular com Mira",
      scope: "Mira Direcional",
      text: "Ao segurar Capturar parado, apontar o analógico e soltar, o macro move o cursor 1 tile na direção escolhida e alterna entre as balls preenchidas (1 → 2 → 3 → 1), pausando o Lure automaticamente.",
    },
    Text: () => (
      <>
        Usada ao <strong>segurar Capturar parado</strong> no controle e inclinar o analógico (1 tile). Na
        Action Bar do jogo, marque <strong>Uso inteligente</strong> nestas teclas.
      </>
    ),
  },
] as const;

function setBall(field: "special_balls" | "mouse_balls", index: number, key: Chord) {
  return patch("capture", (capture) => ({
    [field]: SLOTS.map((slot) => (slot === index ? key : (capture[field][slot] ?? ""))),
  }));
}

export function CapturePanel({
  config,
  onChange,
  onOpenCommands,
}: DraftProps & Pick<Navigation, "onOpenCommands">) {
  const links = (
    <>
      <Button size="small" onClick={() => onOpenCommands("acoes")}>
        Abrir Ações
      </Button>
      <Button size="small" onClick={() => onOpenCommands("chamadas")}>
        Chamadas & Atalhos
      </Button>
    </>
  );
  return (
    <>
      <div className="grid gap-3 @min-[560px]:grid-cols-2">
        {BALL_CARDS.map(({ field, title, slotName, tone, gameOption, help, Text }) => (
          <Card className="justify-between">
            <CardHeader
              title={title}
              help={help}
              badge={<Pill tone={tone}>No jogo: "{gameOption}"</Pill>}
              hint={<Text />}
            />
            <ul className="flex flex-col gap-1.5">
              {SLOTS.map((slot) => (
                <li className="inset flex flex-wrap items-center justify-between gap-2 py-1.5 pr-1.5 pl-3 text-xs font-semibold text-slate-200">
                  {slotName} {slot + 1}
                  <OptionalKeyInput
                    compact
                    placeholder="Vazio"
                    clearLabel="Limpar slot"
                    value={config.capture[field][slot]}
                    onChange={(key) => onChange(setBall(field, slot, key))}
                  />
                </li>
              ))}
            </ul>
          </Card>
        ))}
      </div>
      <Callout actions={links}>
        As teclas de ações (<strong>Pokestop, Medicine, Combo, Buff, Poção...</strong>) e os atalhos de
        mouse/teclado ficam centralizados em <strong>Comandos</strong>.
      </Callout>
    </>
  );
}
