// The cards that choose, create and delete a rotation's profiles.
import { Button } from "../../controls/button";
import { ConfirmButton } from "../../controls/confirm_button";
import { Card, CardHeader, FieldLabel } from "../../controls/layout";
import { TextField } from "../../controls/text_field";
import type { DraftProps } from "../../draft/edits";
import {
  createProfile,
  deleteProfile,
  duplicateProfile,
  editProfile,
  type Profile,
  profileList,
  type RotationMode,
  selectProfile,
} from "./profiles";

const TEXTS = {
  rotation_222: {
    choose: "Escolha qual Perfil de Time 2-2-2 está selecionado para rodar.",
    noneToRun: "Nenhum perfil 2-2-2 cadastrado",
    noneToRunHint: "Crie seu primeiro perfil de 3 duplas (Tank + Secundário) com os cooldowns da sua equipe.",
    noneToEdit: "Nenhum perfil da Rotação 2-2-2 criado",
    noneToEditHint:
      "Adicione um perfil para cadastrar suas 3 duplas (Tank + Secundário) e escolher os cooldowns pelos botões de raridade (T1 → Mythic) ou em milissegundos.",
    createFirst: "+ Criar primeiro perfil 2-2-2",
    confirmDelete: "Excluir perfil da Rotação 2-2-2?",
  },
  rotation_15: {
    choose: "Escolha qual Perfil de Time 1,5 está selecionado para rodar.",
    noneToRun: "Nenhum perfil 1,5 cadastrado",
    noneToRunHint:
      "Crie seu primeiro perfil de 2 trios (Abre / Meio Parte 1+2 / Finalizador) para usar a Rotação 1,5.",
    noneToEdit: "Nenhum perfil da Rotação 1,5 criado",
    noneToEditHint:
      "Adicione um perfil para cadastrar seus 2 trios (Abre, Meio Parte 1 + Parte 2, Finalizador) e, se quiser, uma Skill Emprestada entre times.",
    createFirst: "+ Criar primeiro perfil 1,5",
    confirmDelete: "Excluir perfil da Rotação 1,5?",
  },
};

interface ProfileCardProps extends DraftProps {
  mode: RotationMode;
  current: Profile | undefined;
}

export function ActiveProfileCard({
  mode,
  current,
  config,
  onChange,
  onOpenProfiles,
}: ProfileCardProps & { onOpenProfiles: () => void }) {
  const texts = TEXTS[mode];
  if (!current) {
    const createFirst = () => {
      onChange(createProfile(mode));
      onOpenProfiles();
    };
    return (
      <Card look="dashed">
        <CardHeader title={texts.noneToRun} hint={texts.noneToRunHint}>
          <Button variant="accent" onClick={createFirst}>
            + Criar primeiro perfil
          </Button>
        </CardHeader>
      </Card>
    );
  }
  return (
    <Card>
      <CardHeader title="Perfil Ativo" hint={texts.choose}>
        <select
          aria-label="Perfil Ativo"
          className="field w-52 truncate"
          value={current.id}
          onChange={(event) => onChange(selectProfile(mode, event.currentTarget.value))}
        >
          {profileList(config, mode).profiles.map(({ id, name }) => (
            <option value={id}>{name}</option>
          ))}
        </select>
      </CardHeader>
    </Card>
  );
}

export function NoProfilesCard({ mode, onChange }: Pick<ProfileCardProps, "mode" | "onChange">) {
  const texts = TEXTS[mode];
  return (
    <Card look="dashed" className="items-center py-10 text-center">
      <h2 className="text-sm font-semibold text-white">{texts.noneToEdit}</h2>
      <p className="hint max-w-md">{texts.noneToEditHint}</p>
      <Button variant="primary" onClick={() => onChange(createProfile(mode))}>
        {texts.createFirst}
      </Button>
    </Card>
  );
}

export function ProfileToolbar(props: ProfileCardProps & { current: Profile }) {
  const { mode, current, config, onChange } = props;
  return (
    <Card>
      <div className="flex flex-wrap items-start justify-between gap-x-4 gap-y-2">
        <div className="flex min-w-0 flex-1 basis-40 flex-wrap gap-1.5">
          {profileList(config, mode).profiles.map((profile) => (
            <button
              type="button"
              aria-pressed={profile === current}
              className="h-6.5 max-w-full min-w-10 truncate rounded-full border border-white/10 bg-white/5 px-3 text-2xs font-semibold text-slate-300 transition-colors hover:border-white/25 aria-pressed:border-sky-400/60 aria-pressed:bg-sky-500/25 aria-pressed:text-sky-100"
              onClick={() => onChange(selectProfile(mode, profile.id))}
            >
              {profile.name}
            </button>
          ))}
        </div>
        <ListButtons {...props} />
      </div>
      <div className="flex items-center gap-3">
        <FieldLabel htmlFor="profile-name">Nome do perfil</FieldLabel>
        <TextField
          id="profile-name"
          className="flex-1"
          value={current.name}
          onChange={(name) => onChange(editProfile(mode, current.id, (profile) => ({ ...profile, name })))}
        />
      </div>
    </Card>
  );
}

function ListButtons({ mode, current, onChange }: ProfileCardProps & { current: Profile }) {
  return (
    <div className="flex gap-1.5">
      <Button size="small" variant="accent" onClick={() => onChange(createProfile(mode))}>
        + Novo perfil
      </Button>
      <Button size="small" onClick={() => onChange(duplicateProfile(mode, current))}>
        Duplicar
      </Button>
      <ConfirmButton
        size="small"
        variant="danger"
        prompt={{
          title: TEXTS[mode].confirmDelete,
          description:
            "Esta ação removerá o perfil selecionado da sua lista (lembre de salvar para confirmar no arquivo da edição).",
          confirmLabel: "Excluir perfil",
        }}
        onConfirm={() => onChange(deleteProfile(mode, current.id))}
      >
        Excluir
      </ConfirmButton>
    </div>
  );
}
