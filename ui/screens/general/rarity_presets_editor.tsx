import type { RarityTier } from "../../bridge/config";
import { Button, RemoveButton } from "../../controls/button";
import type { Help } from "../../controls/help_popover";
import { Card, CardHeader } from "../../controls/layout";
import { NumberField } from "../../controls/number_field";
import { TextField } from "../../controls/text_field";
import { type DraftProps, patch, removeAt, updateAt } from "../../draft/edits";
import { MAX_NAME_LENGTH } from "../../vocabulary/defaults";

const NEW_COOLDOWN_MS = 40000;

const RARITY_HELP: Help = {
  label: "Atalhos de Raridade",
  scope: "Presets de cadastro",
  text: "Valores prontos de cooldown por raridade que aparecem como botões rápidos ao cadastrar times nas Rotações 2-2-2 e 1,5. Alterar aqui muda apenas os botões de preenchimento rápido — não altera perfis já salvos.",
};

export function RarityPresetsEditor({
  config,
  onChange,
  onRequestReset,
}: DraftProps & { onRequestReset: () => void }) {
  const editList = (edit: (tiers: RarityTier[]) => RarityTier[]) =>
    onChange(patch("rotations", ({ rarities }) => ({ rarities: edit(rarities) })));
  const add = () =>
    editList((tiers) => [...tiers, { name: `Tier ${tiers.length + 1}`, cd_ms: NEW_COOLDOWN_MS }]);
  const set = (index: number, change: Partial<RarityTier>) =>
    editList((tiers) => updateAt(tiers, index, (tier) => ({ ...tier, ...change })));

  return (
    <Card>
      <CardHeader
        title="Atalhos de Raridade (T1 → Mythic)"
        help={RARITY_HELP}
        hint={
          <>
            Maior cooldown padrão de cada raridade em <strong>ms</strong>. Usados como atalhos ao cadastrar
            times nas Rotações 2-2-2 e 1,5.
          </>
        }
      >
        <Button size="small" onClick={onRequestReset}>
          Restaurar padrão
        </Button>
        <Button size="small" variant="accent" onClick={add}>
          + Adicionar raridade
        </Button>
      </CardHeader>
      <ul className="grid gap-2 empty:hidden @min-[540px]:grid-cols-2 @min-[880px]:grid-cols-3">
        {config.rotations.rarities.map(({ name, cd_ms }, index) => (
          <li className="inset flex items-center gap-1.5 p-1.5">
            <TextField
              ariaLabel="Nome da raridade"
              className="w-0 flex-1 font-semibold"
              placeholder="Nome (ex.: T1)"
              maxLength={MAX_NAME_LENGTH}
              value={name}
              onChange={(typed) => set(index, { name: typed })}
            />
            <NumberField
              ariaLabel={`Cooldown de ${name}`}
              className="w-16"
              unit="ms"
              min={1000}
              max={300000}
              step={500}
              fallback={NEW_COOLDOWN_MS}
              value={cd_ms}
              onCommit={(value) => set(index, { cd_ms: value })}
            />
            <RemoveButton
              label="Remover raridade"
              onClick={() => editList((tiers) => removeAt(tiers, index))}
            />
          </li>
        ))}
      </ul>
    </Card>
  );
}
