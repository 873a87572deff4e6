import type { ClientSize, Config, MacroMode } from "../bridge/config";
import type { RuntimeStatus } from "../bridge/results";
import type { Tone } from "../controls/badges";
import { hasArea, wasResized } from "../vocabulary/points";
import { MODE_SCREENS, type ScreenId } from "./route";

export interface Chip {
  tone: Tone;
  text: string;
}

/** What runs now. Until the host has said, it is what the draft would start with. */
export function runtimeState(
  config: Config,
  status: RuntimeStatus | null,
): { runtimeMode: MacroMode; controllerEnabled: boolean } {
  return {
    runtimeMode: status?.active_mode ?? config.general.active_mode,
    controllerEnabled: status?.controller_enabled ?? config.general.use_controller,
  };
}

const WINDOW_CHIPS: Record<RuntimeStatus["target_status"], Chip> = {
  focused: { tone: "emerald", text: "● Janela em foco" },
  background: { tone: "emerald", text: "● Encontrada (2º monitor)" },
  missing: { tone: "amber", text: "○ Aguardando jogo" },
};

function controllerChip(enabled: boolean, connected: boolean): Chip {
  if (!enabled) return { tone: "amber", text: "○ Leitura pausada" };
  return connected
    ? { tone: "emerald", text: "● XInput conectado" }
    : { tone: "amber", text: "○ XInput desconectado" };
}

function calibrationChip(saved: ClientSize, status: RuntimeStatus | null): Chip {
  if (!hasArea(saved)) return { tone: "amber", text: "○ Não calibrada" };
  if (!status?.client_size) return { tone: "amber", text: "○ Calibração salva" };
  return wasResized(saved, status)
    ? { tone: "amber", text: "○ Recalibrar tela" }
    : { tone: "emerald", text: "● Tela calibrada" };
}

/** The status chips in the header of `screen`. */
export function headerChips(screen: ScreenId, config: Config, status: RuntimeStatus | null): Chip[] {
  const { runtimeMode, controllerEnabled } = runtimeState(config, status);
  switch (screen) {
    case "geral":
      return [WINDOW_CHIPS[status?.target_status ?? "missing"]];
    case "gamepad":
      return [controllerChip(controllerEnabled, status?.controller_connected ?? false)];
    case "base_actions": {
      const calibration = calibrationChip(config.calibration.client_size, status);
      return status?.lure_active ? [calibration, { tone: "amber", text: "● Lure ON" }] : [calibration];
    }
    case "normal":
    case "rotation_222":
    case "rotation_15":
      return [
        MODE_SCREENS[runtimeMode] === screen
          ? { tone: "emerald", text: "● Modo ativo" }
          : { tone: "slate", text: "○ Inativo" },
      ];
    default:
      return [];
  }
}
