// Everything that the engine presses in one lap of a rotation, in order.
import type { Config, GuestPosition15, RotationSupport15, TeamProfile15 } from "../../bridge/config";
import { type Edit, patch } from "../../draft/edits";
import { catalogActionKey } from "../../vocabulary/catalog";
import { currentProfile, type RotationMode } from "./profiles";

export type SupportKey = keyof RotationSupport15;

export interface SequenceStep {
  /** A toggle edits its support flag, and a mirror only repeats it. */
  kind: "toggle" | "mirror" | "fixed" | "separator";
  label: string;
  note?: string;
  /** The catalog action whose key it presses. */
  action?: string;
  supportKey?: SupportKey;
}

export interface SequenceBlock {
  title: string;
  subtitle: string;
  steps: SequenceStep[];
}

const SUPPORT_RECORDS = { rotation_222: "support_222", rotation_15: "support_15" } as const;

const SUPPORTS: Record<SupportKey, { action: string; affectsTimer: boolean }> = {
  combo_pokestop: { action: "Pokestop", affectsTimer: true },
  combo_medicine: { action: "Medicine", affectsTimer: true },
  entered_pokestop: { action: "Pokestop", affectsTimer: true },
  entered_medicine: { action: "Medicine", affectsTimer: true },
  part1_potion: { action: "Poção", affectsTimer: false },
  part1_fulldef: { action: "FullDef", affectsTimer: false },
  switch_call_fulldef: { action: "FullDef", affectsTimer: false },
  switch_in_pokestop: { action: "Pokestop", affectsTimer: false },
  switch_in_potion: { action: "Poção", affectsTimer: false },
};

const OF_ACTIVE_PROFILE = "do perfil ativo";

function toggleStep(supportKey: SupportKey, note: string): SequenceStep {
  const { action } = SUPPORTS[supportKey];
  return { kind: "toggle", label: action, action, supportKey, note };
}

function mirrorStep(supportKey: SupportKey): SequenceStep {
  return { ...toggleStep(supportKey, "segue o preparo do Combo"), kind: "mirror" };
}

function fixedStep(label: string, note: string, action?: string): SequenceStep {
  return { kind: "fixed", label, note, action };
}

function comboStep(label: string): SequenceStep {
  return fixedStep(label, "fixo do modelo", "Combo");
}

function callStep(label: string, profile?: { name: string }): SequenceStep {
  return fixedStep(label, profile ? `do perfil "${profile.name}"` : OF_ACTIVE_PROFILE);
}

function switchBlock({ fine_tuning }: Config, subtitle: string, call: SequenceStep): SequenceBlock {
  return {
    title: "3. Troca de time",
    subtitle,
    steps: [
      call,
      toggleStep("switch_call_fulldef", "ao chamar"),
      { kind: "separator", label: `após sair da Ball (${fine_tuning.sleep_after_switch_ms} ms)` },
      toggleStep("switch_in_pokestop", "depois que o Pokémon entra"),
      toggleStep("switch_in_potion", "depois que o Pokémon entra"),
    ],
  };
}

function describeSequence222(config: Config): SequenceBlock[] {
  const profile = currentProfile(config, "rotation_222");
  return [
    {
      title: "1. Combo do Tank",
      subtitle: "Executado ao apertar Próxima Ação na fase de combo.",
      steps: [
        toggleStep("combo_pokestop", "antes do Combo"),
        toggleStep("combo_medicine", "antes do Combo"),
        comboStep("Combo"),
      ],
    },
    {
      title: "2. Secundário",
      subtitle: "Chamado automaticamente após o tempo de animação do tank.",
      steps: [
        callStep("Chamar secundário", profile),
        mirrorStep("combo_pokestop"),
        mirrorStep("combo_medicine"),
        comboStep("Combo"),
      ],
    },
    switchBlock(
      config,
      "Executado ao apertar Próxima Ação na fase de troca.",
      callStep("Chamar próximo tank", profile),
    ),
  ];
}

/** The step of a borrowed skill, if the profile takes one from any of `owners`. */
function guestSteps(
  profile: TeamProfile15 | undefined,
  label: string,
  owners: GuestPosition15[],
): SequenceStep[] {
  const borrows = profile?.trios.some(
    ({ guest_skill: guest }) => guest && guest.key.trim() !== "" && owners.includes(guest.from_position),
  );
  return borrows ? [fixedStep(label, "configurada no perfil ativo")] : [];
}

function part2SkillsStep(profile: TeamProfile15 | undefined): SequenceStep {
  const autoCombo = profile?.trios.map((trio) => trio.part2_auto_combo) ?? [];
  if (!autoCombo.includes(true)) return fixedStep("Skills da Parte 2", OF_ACTIVE_PROFILE);
  return autoCombo.includes(false)
    ? fixedStep("Skills da Parte 2 ou Auto Combo", 'conforme "Usar Auto Combo na Parte 2" de cada time')
    : fixedStep("Combo da Parte 2 (Auto Combo)", "todos os times usam Auto Combo", "Combo");
}

function describeSequence15(config: Config): SequenceBlock[] {
  const profile = currentProfile(config, "rotation_15");
  return [
    {
      title: "1. Parte 1 (Abre → Meio)",
      subtitle: "Início da volta do time atual.",
      steps: [
        toggleStep("combo_pokestop", "antes do Combo (abre e finalizador)"),
        toggleStep("combo_medicine", "antes do Combo (abre e finalizador)"),
        comboStep("Combo do Abre"),
        ...guestSteps(profile, "Skill Emprestada (Parte 1)", ["opener", "middle"]),
        callStep("Chamar Meio", profile),
        toggleStep("entered_pokestop", "quem entra (meio e emprestado)"),
        toggleStep("entered_medicine", "quem entra (meio e emprestado)"),
        fixedStep("Skills da Parte 1", OF_ACTIVE_PROFILE),
        toggleStep("part1_potion", "depois da Parte 1"),
        toggleStep("part1_fulldef", "depois da Parte 1"),
      ],
    },
    {
      title: "2. Parte 2 (Meio → Finalizador)",
      subtitle: "Continuação e fechamento do time atual.",
      steps: [
        part2SkillsStep(profile),
        ...guestSteps(profile, "Skill Emprestada (Parte 2)", ["finisher"]),
        callStep("Chamar Finalizador", profile),
        mirrorStep("combo_pokestop"),
        mirrorStep("combo_medicine"),
        comboStep("Combo do Finalizador"),
      ],
    },
    switchBlock(config, "Chamada do próximo trio.", callStep("Chamar Abre do próximo time", profile)),
  ];
}

export function describeRotationSequence(config: Config, mode: RotationMode): SequenceBlock[] {
  return mode === "rotation_222" ? describeSequence222(config) : describeSequence15(config);
}

export function affectsTimer({ kind, supportKey }: SequenceStep): boolean {
  return kind === "toggle" && !!supportKey && SUPPORTS[supportKey].affectsTimer;
}

/** Undefined for a step that presses no catalog key, and empty while that key is not set. */
export function stepKey({ action }: SequenceStep, config: Config): string | undefined {
  return action && catalogActionKey(config, action).trim();
}

export function supportFlags({ rotations }: Config, mode: RotationMode): Partial<RotationSupport15> {
  return rotations[SUPPORT_RECORDS[mode]];
}

export function setSupports(mode: RotationMode, keys: string[], enabled: boolean): Edit {
  const flags = Object.fromEntries(keys.map((key) => [key, enabled]));
  return patch("rotations", (_, draft) => ({
    [SUPPORT_RECORDS[mode]]: { ...supportFlags(draft, mode), ...flags },
  }));
}
