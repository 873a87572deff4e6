import type { ComboAction, Config } from "../../bridge/config";
import type { ModeReadiness } from "../../bridge/results";
import { removeAt } from "../../draft/edits";
import type { Navigation } from "../../frame/route";
import { catalogActionKey } from "../../vocabulary/catalog";
import { MAX_COMBO_STEPS } from "../../vocabulary/defaults";

/** An edit of one of the combo's two lists. It gets the draft for looking keys up. */
export type StepsEdit = (steps: ComboAction[], draft: Config) => ComboAction[];

function stepNamed(draft: Config, name: string): ComboAction {
  return { name, key: catalogActionKey(draft, name) };
}

export function addStep(name: string): StepsEdit {
  return (steps, draft) => (steps.length >= MAX_COMBO_STEPS ? steps : [...steps, stepNamed(draft, name)]);
}

export function removeStep(index: number, allowEmpty: boolean): StepsEdit {
  return (steps) => (allowEmpty || steps.length > 1 ? removeAt(steps, index) : steps);
}

export function restoreSteps(defaults: ComboAction[]): StepsEdit {
  return (_, draft) => defaults.map(({ name }) => stepNamed(draft, name));
}

export type ComboLinks = Pick<Navigation, "onOpenCommands" | "onOpenGeneral" | "onOpenGamepad">;

/** Where to mend the first thing that the combo lacks: its keys, or else a way to trigger it. */
export function readinessAction(readiness: ModeReadiness, controllerEnabled: boolean, links: ComboLinks) {
  if (readiness.issues.some((issue) => /\btecla\b/i.test(issue.detail))) {
    return { actionLabel: "Abrir Comandos → Ações", onAction: () => links.onOpenCommands("acoes") };
  }
  if (controllerEnabled) {
    return { actionLabel: "Abrir Controle → Combo Simples", onAction: () => links.onOpenGamepad("normal") };
  }
  return {
    actionLabel: "Configurar atalho em Chamadas & Atalhos",
    onAction: () => links.onOpenCommands("chamadas"),
  };
}
