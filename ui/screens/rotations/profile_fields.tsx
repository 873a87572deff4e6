// What the profile editors of both rotations are made of.
import type { RarityTier, Trio15Profile } from "../../bridge/config";
import { NumberField } from "../../controls/number_field";
import { TextField } from "../../controls/text_field";
import type { Update } from "./profiles";

export interface ProfileEditorProps<Team> {
  profile: Team;
  rarities: RarityTier[];
  update: Update<Team>;
}

export interface TrioProps {
  trio: Trio15Profile;
  number: number;
  update: Update<Trio15Profile>;
}

interface MillisecondFieldProps {
  ariaLabel: string;
  value: number;
  /** A cooldown is marked while it is zero: the rotation cannot run like that. */
  cooldown?: boolean;
  onChange: (milliseconds: number) => void;
}

export function MillisecondField({ ariaLabel, value, cooldown = false, onChange }: MillisecondFieldProps) {
  return (
    <NumberField
      eager
      ariaLabel={ariaLabel}
      className="w-16"
      unit="ms"
      min={0}
      // A larger number would be sent in a form that the host does not read as an integer.
      max={Number.MAX_SAFE_INTEGER}
      step={500}
      fallback={0}
      pending={cooldown && value === 0}
      value={value}
      onCommit={onChange}
    />
  );
}

const RARITY_HIGHLIGHTS = {
  sky: "aria-pressed:border-sky-400/60 aria-pressed:bg-sky-500/25 aria-pressed:text-sky-100",
  violet: "aria-pressed:border-violet-400/60 aria-pressed:bg-violet-500/25 aria-pressed:text-violet-100",
};

interface PokemonBoxProps {
  heading: string;
  placeholder: string;
  accent: keyof typeof RARITY_HIGHLIGHTS;
  rarities: RarityTier[];
  name: string;
  cooldownMs: number;
  onName: (name: string) => void;
  onCooldown: (milliseconds: number) => void;
}

/** One Pokémon with a single cooldown, which is typed or taken from a rarity. */
export function PokemonBox(props: PokemonBoxProps) {
  const { heading, placeholder, accent, rarities, name, cooldownMs, onName, onCooldown } = props;
  return (
    <div role="group" aria-label={heading} className="inset flex min-w-0 flex-col gap-2 p-2.5">
      <h3 className={`text-xs font-semibold ${accent === "sky" ? "text-sky-200" : "text-violet-200"}`}>
        {heading}
      </h3>
      <div className="flex flex-wrap gap-1">
        {rarities.map((rarity) => (
          <button
            type="button"
            title={`${rarity.name}: ${rarity.cd_ms}ms`}
            aria-pressed={rarity.cd_ms === cooldownMs}
            className={`h-6 grow rounded-md border border-white/10 bg-white/5 px-1.5 text-3xs font-semibold text-slate-300 transition-colors hover:border-white/25 ${RARITY_HIGHLIGHTS[accent]}`}
            onClick={() => onCooldown(rarity.cd_ms)}
          >
            {rarity.name}
          </button>
        ))}
      </div>
      <div className="flex gap-2">
        <TextField
          className="w-0 flex-1 text-ellipsis"
          placeholder={placeholder}
          value={name}
          onChange={onName}
        />
        <MillisecondField cooldown ariaLabel="Cooldown" value={cooldownMs} onChange={onCooldown} />
      </div>
    </div>
  );
}
