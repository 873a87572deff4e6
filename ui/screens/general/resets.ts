import type { Prompt } from "../../controls/confirm_dialog";
import { type Edit, patch } from "../../draft/edits";
import { DEFAULT_INDICATOR, DEFAULT_PANEL_POS, DEFAULT_RARITY_TIERS } from "../../vocabulary/defaults";
import { resetGroup } from "../advanced/fine_tuning";

export type ResetId = "reset_hud" | "reset_indicator" | "reset_keyboard" | "reset_rarities" | "reset_all";

/** "reset_all" has no edit of its own: the factory defaults come from the host. */
export const GeneralResetPrompts: Record<ResetId, Prompt & { edit?: Edit }> = {
  reset_hud: {
    tone: "warning",
    title: "Resetar posição do HUD?",
    description:
      "As coordenadas do painel HUD voltarão para (210, 30). Clique em Salvar e aplicar depois para gravar.",
    confirmLabel: "Resetar posição",
    edit: patch("general", { panel_pos: DEFAULT_PANEL_POS }),
  },
  reset_indicator: {
    tone: "warning",
    title: "Restaurar padrão do Indicador Circular?",
    description:
      "O indicador voltará ligado, travado, com diâmetro 34 px, deslocamento (0, -80) e alerta azul em 10000 ms.",
    confirmLabel: "Restaurar Indicador",
    edit: patch("rotations", { indicator: DEFAULT_INDICATOR }),
  },
  reset_keyboard: {
    tone: "warning",
    title: "Restaurar padrão de Envio de Teclas?",
    description:
      "Tempo segurando cada tecla (25 ms) e intervalo entre teclas seguidas (50 ms) voltarão aos valores originais recomendados.",
    confirmLabel: "Restaurar Teclado",
    edit: resetGroup("tempos"),
  },
  reset_rarities: {
    tone: "warning",
    title: "Restaurar padrão dos Atalhos de Raridade?",
    description:
      "A lista de raridades voltará para T1 (50000 ms) → Mythic (35000 ms). Perfis já salvos não são alterados.",
    confirmLabel: "Restaurar Raridades",
    edit: patch("rotations", { rarities: DEFAULT_RARITY_TIERS }),
  },
  reset_all: {
    tone: "danger",
    title: "Restaurar todas as configurações padrão?",
    description:
      "Todas as suas configurações voltarão ao estado limpo inicial (sem teclas pré-preenchidas). Você ainda poderá revisar antes de salvar.",
    confirmLabel: "Sim, restaurar tudo",
  },
};
