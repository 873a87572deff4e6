import type { ComponentChildren } from "preact";
import type { GuestPosition15, GuestSkill15 } from "../../bridge/config";
import type { Help } from "../../controls/help_popover";
import { HotkeyInput } from "../../controls/hotkey_input";
import { FieldLabel } from "../../controls/layout";
import { ToggleSwitch } from "../../controls/toggle_switch";
import { MillisecondField, type TrioProps } from "./profile_fields";

const GUEST_HELP: Help = {
  label: "Skill Emprestada",
  scope: "Rotação 1,5 · opcional",
  text: "Chama rapidamente um Pokémon do outro time só para disparar 1 skill extra neste trio (na Parte 1 se o dono for Abre ou Meio; na Parte 2 se for Finalizador) e devolve o foco ao time atual.",
};

const OWNER_COMBO_HELP: Help = {
  label: "Entra no Auto Combo do dono",
  scope: "Skill Emprestada",
  text: "Ligue se esta skill também é disparada quando o dono faz o próprio Auto Combo no time dele. Assim o motor garante que o cooldown esteja pronto nos dois momentos.",
};

const OWNERS: Record<GuestPosition15, string> = {
  opener: "Abre (Pos. 1)",
  middle: "Meio (Pos. 2)",
  finisher: "Finalizador (Pos. 3)",
};

function otherTrio(number: number): number {
  return 3 - number;
}

function newGuestSkill(from_team: number): GuestSkill15 {
  return { from_team, from_position: "middle", key: "", cd_ms: 0, in_auto_combo: true };
}

export function GuestSkillBox({ trio, number, update }: TrioProps) {
  const lender = otherTrio(number);
  const heading = `Skill Emprestada (do Time ${lender})`;
  return (
    <div role="group" aria-label={heading} className="inset col-span-full flex flex-col gap-2.5 p-2.5">
      <div className="flex items-center justify-between gap-4">
        <div className="min-w-0">
          <FieldLabel help={GUEST_HELP}>{heading}</FieldLabel>
          <p className="hint mt-0.5">
            Chama um Pokémon do outro time para usar 1 skill extra (Parte 1 se Abre/Meio, Parte 2 se
            Finalizador).
          </p>
        </div>
        <ToggleSwitch
          ariaLabel={`Ativar Skill Emprestada no Trio ${number}`}
          checked={!!trio.guest_skill}
          onChange={(on) => update({ guest_skill: on ? newGuestSkill(lender) : null })}
        />
      </div>
      {trio.guest_skill && (
        <GuestFields
          guest={trio.guest_skill}
          number={number}
          set={(fields) =>
            update(({ guest_skill }) => ({ guest_skill: guest_skill && { ...guest_skill, ...fields } }))
          }
        />
      )}
    </div>
  );
}

interface GuestFieldsProps {
  guest: GuestSkill15;
  number: number;
  set: (fields: Partial<GuestSkill15>) => void;
}

function GuestFields({ guest, number, set }: GuestFieldsProps) {
  const ownerLabel = `Dono (Time ${otherTrio(number)})`;
  return (
    <div className="grid gap-x-6 gap-y-2 border-t border-line pt-2.5 @min-[620px]:grid-cols-2">
      <Row label={ownerLabel}>
        <select
          aria-label={ownerLabel}
          className="field"
          value={guest.from_position}
          onChange={(event) => set({ from_position: event.currentTarget.value as GuestPosition15 })}
        >
          {Object.entries(OWNERS).map(([position, label]) => (
            <option value={position}>{label}</option>
          ))}
        </select>
      </Row>
      <Row label="Tecla da skill">
        <HotkeyInput
          compact
          className="min-w-26"
          placeholder="Sem tecla"
          value={guest.key}
          onChange={(key) => set({ key })}
        />
      </Row>
      <Row label="Cooldown da skill">
        <MillisecondField
          cooldown
          ariaLabel="Cooldown da skill"
          value={guest.cd_ms}
          onChange={(cd_ms) => set({ cd_ms })}
        />
      </Row>
      <Row label="No Auto Combo do dono" help={OWNER_COMBO_HELP}>
        <ToggleSwitch
          ariaLabel={`Skill Emprestada entra no Auto Combo do dono (Trio ${number})`}
          checked={guest.in_auto_combo}
          onChange={(in_auto_combo) => set({ in_auto_combo })}
        />
      </Row>
    </div>
  );
}

function Row({ label, help, children }: { label: string; help?: Help; children: ComponentChildren }) {
  return (
    <div className="flex min-h-8 items-center justify-between gap-2">
      <FieldLabel help={help}>{label}</FieldLabel>
      {children}
    </div>
  );
}
