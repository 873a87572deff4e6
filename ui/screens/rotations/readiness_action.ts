import type { ModeReadiness } from "../../bridge/results";
import type { Navigation } from "../../frame/route";
import { modeLabel } from "../../vocabulary/labels";
import type { RotationMode } from "./profiles";

export interface ReadinessLinks extends Pick<Navigation, "onOpenCommands" | "onOpenGamepad"> {
  onOpenProfiles: () => void;
}

/** Where to mend the first thing that a rotation lacks. The host's wording tells which it is. */
export function readinessAction(
  mode: RotationMode,
  readiness: ModeReadiness,
  controllerEnabled: boolean,
  links: ReadinessLinks,
) {
  const detail = readiness.issues[0]?.detail.toLowerCase() ?? "";
  if (/perfil|dupla|trio|skill/.test(detail)) {
    return { actionLabel: "Abrir Perfis", onAction: links.onOpenProfiles };
  }
  if (detail.includes("comandos → ações")) {
    return { actionLabel: "Comandos → Ações", onAction: () => links.onOpenCommands("acoes") };
  }
  if (detail.includes("controle →") && controllerEnabled) {
    return { actionLabel: `Abrir Controle → ${modeLabel(mode)}`, onAction: () => links.onOpenGamepad(mode) };
  }
  return { actionLabel: "Comandos → Chamadas & Atalhos", onAction: () => links.onOpenCommands("chamadas") };
}
