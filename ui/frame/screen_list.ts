import type { NavIconKind } from "./icons";
import type { ScreenId } from "./route";

interface NavItem {
  label: string;
  subtitle: string;
  icon: NavIconKind;
  /** The line under the header's title. */
  description: string;
}

/** In the sidebar's order. */
export const NAV_ITEMS: Record<ScreenId, NavItem> = {
  conta: {
    label: "Aplicativo",
    subtitle: "Versão e atualizações",
    icon: "account",
    description: "Versão instalada, canal e atualizações do aplicativo.",
  },
  geral: {
    label: "Geral",
    subtitle: "Janela, HUD, teclado e arquivos",
    icon: "general",
    description: "Janela, HUD, teclado e arquivos.",
  },
  controle: {
    label: "Comandos",
    subtitle: "Ações, compostas e atalhos",
    icon: "commands",
    description: "Catálogo de ações, ações compostas, movimento WASD, chamadas (1–6) e atalhos.",
  },
  gamepad: {
    label: "Controle",
    subtitle: "Botões do controle Xbox",
    icon: "gamepad",
    description:
      "Clique em qualquer botão para configurar. Ações globais valem em todos os modos; a ação principal varia conforme o modo.",
  },
  base_actions: {
    label: "Recursos",
    subtitle: "Lure, mira, captura e daily",
    icon: "base_actions",
    description:
      "Calibração por película nativa, Lure / Pokémon Segue, Mira Direcional, Captura e Guild Daily.",
  },
  normal: {
    label: "Combo Simples",
    subtitle: "Sequência e pós-combo",
    icon: "normal",
    description: "Sequência de ações do catálogo e pós-combo agendado.",
  },
  rotation_222: {
    label: "Rotação 2-2-2",
    subtitle: "3 duplas, perfis e ritmo",
    icon: "rotation_222",
    description: "3 duplas (Tank + Secundário), perfis de time e telemetria ao vivo.",
  },
  rotation_15: {
    label: "Rotação 1,5",
    subtitle: "2 trios e skill emprestada",
    icon: "rotation_15",
    description: "2 trios (Abre / Meio Parte 1+2 / Finalizador), Skill Emprestada e telemetria ao vivo.",
  },
  advanced: {
    label: "Avançado",
    subtitle: "Motor, esperas e cooldown",
    icon: "advanced",
    description: "Motor de tempo, esperas das rotações e cálculo de cooldown / ritmo P50.",
  },
};

export const SCREEN_IDS = Object.keys(NAV_ITEMS) as ScreenId[];

export function screenHeading(screen: ScreenId): { title: string; description: string } {
  const { label, description } = NAV_ITEMS[screen];
  return { title: label, description };
}
