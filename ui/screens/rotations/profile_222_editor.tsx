import type { Pair222Profile, RarityTier, TeamProfile222 } from "../../bridge/config";
import { Card, CardHeader, FieldLabel } from "../../controls/layout";
import { updateAt } from "../../draft/edits";
import { FastSwitchCard } from "./fast_switch_card";
import { MillisecondField, PokemonBox, type ProfileEditorProps } from "./profile_fields";
import { type Update, withFields } from "./profiles";

const MINIMUM_TIMES = [
  {
    field: "min_lure_ms",
    label: "Lure mín. (Tank)",
    help: {
      label: "Tempo mínimo de lure (Tank)",
      scope: "Rotação 2-2-2 · por dupla",
      text: "Tempo mínimo em milissegundos que o Tank desta dupla fica puxando o respawn antes de o indicador ficar verde para Combar.",
      tip: "Deixe 0 para liberar assim que os cooldowns estiverem prontos.",
    },
  },
  {
    field: "min_secondary_out_ms",
    label: "Secundário mín.",
    help: {
      label: "Tempo mínimo do Secundário em campo",
      scope: "Rotação 2-2-2 · por dupla",
      text: "Tempo mínimo em milissegundos que o Secundário permanece fora da Ball antes de liberar a troca para a próxima dupla.",
      tip: "Deixe 0 para o motor calcular apenas pelos cooldowns e pelo P50.",
    },
  },
] as const;

export function Profile222Editor({ profile, rarities, update }: ProfileEditorProps<TeamProfile222>) {
  return (
    <>
      <FastSwitchCard enabled={profile.fast_switch} onToggle={(fast_switch) => update({ fast_switch })} />
      {profile.pairs.map((pair, index) => (
        <PairCard
          pair={pair}
          number={index + 1}
          rarities={rarities}
          update={(fields) => update(({ pairs }) => ({ pairs: updateAt(pairs, index, withFields(fields)) }))}
        />
      ))}
    </>
  );
}

interface PairCardProps {
  pair: Pair222Profile;
  number: number;
  rarities: RarityTier[];
  update: Update<Pair222Profile>;
}

function PairCard({ pair, number, rarities, update }: PairCardProps) {
  const tankSlot = 2 * number - 1;
  const secondarySlot = 2 * number;
  return (
    <Card>
      <CardHeader title={`Dupla ${number} (Slots ${tankSlot} e ${secondarySlot})`} />
      <div className="grid gap-2 @min-[540px]:grid-cols-2">
        <PokemonBox
          heading={`Tank (Slot ${tankSlot})`}
          placeholder="Nome do Tank (opcional)"
          accent="sky"
          rarities={rarities}
          name={pair.tank_name}
          cooldownMs={pair.tank_cd_ms}
          onName={(tank_name) => update({ tank_name })}
          onCooldown={(tank_cd_ms) => update({ tank_cd_ms })}
        />
        <PokemonBox
          heading={`Secundário (Slot ${secondarySlot})`}
          placeholder="Nome do Secundário (opcional)"
          accent="violet"
          rarities={rarities}
          name={pair.secondary_name}
          cooldownMs={pair.secondary_cd_ms}
          onName={(secondary_name) => update({ secondary_name })}
          onCooldown={(secondary_cd_ms) => update({ secondary_cd_ms })}
        />
        {MINIMUM_TIMES.map(({ field, label, help }) => (
          <div className="flex items-center justify-between gap-2 px-[11px]">
            <FieldLabel help={help}>{label}</FieldLabel>
            <MillisecondField
              ariaLabel={label}
              value={pair[field]}
              onChange={(value) => update({ [field]: value })}
            />
          </div>
        ))}
      </div>
    </Card>
  );
}
