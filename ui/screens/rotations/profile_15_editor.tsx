import type { RarityTier, SkillEntry15, TeamProfile15 } from "../../bridge/config";
import { Button, RemoveButton } from "../../controls/button";
import type { Help } from "../../controls/help_popover";
import { HotkeyInput } from "../../controls/hotkey_input";
import { Card, CardHeader, EmptyNote, FieldLabel } from "../../controls/layout";
import { TextField } from "../../controls/text_field";
import { ToggleSwitch } from "../../controls/toggle_switch";
import { removeAt, updateAt } from "../../draft/edits";
import { GuestSkillBox } from "./guest_skill_box";
import { MillisecondField, PokemonBox, type ProfileEditorProps, type TrioProps } from "./profile_fields";
import { withFields } from "./profiles";

const AUTO_COMBO_HELP: Help = {
  label: "Usar Auto Combo na Parte 2",
  scope: "Rotação 1,5 · por trio",
  text: "Quando ligado, a Parte 2 do Meio envia a tecla de Auto Combo do catálogo em vez de disparar cada skill cadastrada individualmente. Os cooldowns das skills continuam sendo usados no cálculo do timer.",
};

const PARTS = [
  { field: "part1_skills", name: "Parte 1", hint: "sem stun · fase Combar" },
  { field: "part2_skills", name: "Parte 2", hint: "stun por último · clique seguinte" },
] as const;

export function Profile15Editor({ profile, rarities, update }: ProfileEditorProps<TeamProfile15>) {
  return (
    <>
      {profile.trios.map((trio, index) => (
        <TrioCard
          trio={trio}
          number={index + 1}
          rarities={rarities}
          update={(fields) => update(({ trios }) => ({ trios: updateAt(trios, index, withFields(fields)) }))}
        />
      ))}
    </>
  );
}

function TrioCard({ rarities, ...props }: TrioProps & { rarities: RarityTier[] }) {
  const { trio, number, update } = props;
  const middleSlot = 3 * number - 1;
  return (
    <Card>
      <CardHeader title={`Trio ${number} (Slots ${middleSlot - 1}, ${middleSlot} e ${middleSlot + 1})`} />
      <div className="grid gap-2 @min-[540px]:grid-cols-2">
        <PokemonBox
          heading={`1. Abre (Slot ${middleSlot - 1})`}
          placeholder="Nome do Abre (opcional)"
          accent="sky"
          rarities={rarities}
          name={trio.opener_name}
          cooldownMs={trio.opener_cd_ms}
          onName={(opener_name) => update({ opener_name })}
          onCooldown={(opener_cd_ms) => update({ opener_cd_ms })}
        />
        <PokemonBox
          heading={`3. Finalizador (Slot ${middleSlot + 1})`}
          placeholder="Nome do Finalizador (opcional)"
          accent="violet"
          rarities={rarities}
          name={trio.finisher_name}
          cooldownMs={trio.finisher_cd_ms}
          onName={(finisher_name) => update({ finisher_name })}
          onCooldown={(finisher_cd_ms) => update({ finisher_cd_ms })}
        />
        <MiddleBox {...props} heading={`2. Meio (Slot ${middleSlot})`} />
        <GuestSkillBox {...props} />
      </div>
    </Card>
  );
}

function MiddleBox({ trio, number, update, heading }: TrioProps & { heading: string }) {
  return (
    <div
      role="group"
      aria-label={heading}
      className="inset col-span-full flex flex-col gap-2 border-emerald-400/20 bg-emerald-500/4 p-2.5"
    >
      <div className="flex flex-wrap items-center gap-x-3 gap-y-2">
        <h3 className="text-xs font-semibold text-emerald-300">{heading}</h3>
        <TextField
          ariaLabel={`Nome do Pokémon do meio do Trio ${number}`}
          className="w-44 grow"
          placeholder="Nome do Meio (opcional)"
          value={trio.middle_name}
          onChange={(middle_name) => update({ middle_name })}
        />
        <div className="flex items-center gap-2">
          <FieldLabel help={AUTO_COMBO_HELP}>Auto Combo na Parte 2</FieldLabel>
          <ToggleSwitch
            accent="emerald"
            ariaLabel={`Usar Auto Combo na Parte 2 do Trio ${number}`}
            checked={trio.part2_auto_combo}
            onChange={(part2_auto_combo) => update({ part2_auto_combo })}
          />
        </div>
      </div>
      <div className="grid gap-2 @min-[620px]:grid-cols-2">
        {PARTS.map(({ field, name, hint }) => (
          <SkillList
            heading={`${name} · ${trio.middle_name.trim() || "Meio"}`}
            hint={hint}
            skills={trio[field]}
            onChange={(edit) => update((current) => ({ [field]: edit(current[field]) }))}
          />
        ))}
      </div>
    </div>
  );
}

interface SkillListProps {
  heading: string;
  hint: string;
  skills: SkillEntry15[];
  onChange: (edit: (skills: SkillEntry15[]) => SkillEntry15[]) => void;
}

function SkillList({ heading, hint, skills, onChange }: SkillListProps) {
  const set = (index: number, fields: Partial<SkillEntry15>) =>
    onChange((list) => updateAt(list, index, withFields<SkillEntry15>(fields)));
  return (
    <div role="group" aria-label={heading} className="inset flex min-w-0 flex-col gap-1.5 p-2">
      <div className="flex items-center justify-between gap-2">
        <div className="min-w-0">
          <h4 className="truncate text-xs font-semibold text-slate-200">{heading}</h4>
          <p className="text-3xs text-slate-400">{hint}</p>
        </div>
        <Button size="small" onClick={() => onChange((list) => [...list, { key: "", cd_ms: 0 }])}>
          + Skill
        </Button>
      </div>
      {skills.length === 0 && (
        <EmptyNote>
          Nenhuma skill. Clique em <strong>+ Skill</strong> para cadastrar.
        </EmptyNote>
      )}
      {skills.map(({ key, cd_ms }, index) => (
        <div className="flex items-center gap-1.5">
          <HotkeyInput
            compact
            className="min-w-0 flex-1"
            placeholder="Tecla"
            value={key}
            onChange={(chord) => set(index, { key: chord })}
          />
          <MillisecondField
            cooldown
            ariaLabel="Cooldown"
            value={cd_ms}
            onChange={(value) => set(index, { cd_ms: value })}
          />
          <RemoveButton label="Remover skill" onClick={() => onChange((list) => removeAt(list, index))} />
        </div>
      ))}
    </div>
  );
}
