import type { Help } from "../../controls/help_popover";

export const HUD_HELP = {
  panelX: {
    label: "Posição horizontal do HUD",
    scope: "Visual",
    text: "Distância horizontal em pixels a partir do canto superior esquerdo da janela do jogo. Você também pode segurar o botão ✥ no HUD e arrastar diretamente na tela.",
  },
  panelY: {
    label: "Posição vertical do HUD",
    scope: "Visual",
    text: "Distância vertical em pixels a partir do topo da janela do jogo.",
  },
  indicator: {
    label: "Indicador Circular",
    scope: "Rotações 2-2-2 e 1,5",
    text: "Bolinha colorida desenhada sobre o jogo sem roubar foco: Verde = pronto, Azul = quase pronto, Amarelo = aguardando cooldown/ritmo, Violeta = ação armada.",
  },
  lock: {
    label: "Travar posição do indicador",
    scope: "Visual",
    text: "Quando travado, cliques do mouse e comandos do Lure atravessam o indicador direto para o jogo. Destrave apenas quando quiser arrastar o círculo para outro ponto da tela.",
  },
  size: {
    label: "Diâmetro do indicador",
    scope: "Visual",
    text: "Tamanho do indicador circular em pixels (16 a 96 px · padrão: 34 px).",
  },
  blueAlert: {
    label: "Antecedência do alerta azul",
    scope: "Visual · sem reset",
    text: "Quantos milissegundos antes de ficar verde o círculo muda de amarelo para azul, avisando que já está quase na hora de combar (padrão: 10000 ms = 10 s). Alterar não reinicia a rotação.",
  },
  offsetX: {
    label: "Deslocamento horizontal (X)",
    scope: "Visual",
    text: "Distância horizontal em pixels a partir do centro da janela do jogo. Mais fácil: destrave acima e arraste o círculo sobre o jogo.",
  },
  offsetY: {
    label: "Deslocamento vertical (Y)",
    scope: "Visual",
    text: "Distância vertical em pixels a partir do centro da janela do jogo (negativo sobe, positivo desce · padrão: -80 px).",
  },
} satisfies Record<string, Help>;
