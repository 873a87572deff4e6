import type { CustomAction } from "../../bridge/config";
import { Pill } from "../../controls/badges";
import { Button } from "../../controls/button";
import { ConfirmButton } from "../../controls/confirm_button";
import type { Help } from "../../controls/help_popover";
import { OptionalKeyInput } from "../../controls/hotkey_input";
import { Card, CardHeader, EmptyNote, ErrorLine } from "../../controls/layout";
import { TextField } from "../../controls/text_field";
import type { DraftProps, OnChange } from "../../draft/edits";
import { ACTION_CATALOG } from "../../vocabulary/catalog";
import { MAX_NAME_LENGTH } from "../../vocabulary/defaults";
import {
  addCustomAction,
  deleteCustomAction,
  type NameProblem,
  nameProblem,
  renameCustomAction,
  setBuiltinActionKey,
  setCustomActionKey,
} from "./custom_actions";

const BUILTIN_HELP: Help = {
  label: "Ações Padrão (fixas)",
  scope: "Catálogo central",
  text: "Teclas base do jogo usadas automaticamente pelo Combo Simples, Lure, Controle Xbox e Rotações. Trocar uma tecla aqui atualiza todos os lugares que dependem dela.",
};

const CUSTOM_HELP: Help = {
  label: "Ações Personalizadas",
  scope: "Catálogo do usuário",
  text: "Teclas extras que você cria (como Food, Teleport ou Mount). Depois de cadastradas, ficam disponíveis no Combo Simples, nas Ações Compostas e no Controle Xbox.",
};

const PROBLEM_TEXTS: Record<NameProblem, string | null> = {
  empty: null,
  reserved: "Nome reservado para ação padrão fixa.",
  repeated: "Já existe outra ação personalizada com este nome.",
};

export function ActionCatalogEditor(props: DraftProps) {
  return (
    <>
      <BuiltinActions {...props} />
      <CustomActions {...props} />
    </>
  );
}

function BuiltinActions({ config, onChange }: DraftProps) {
  return (
    <Card>
      <CardHeader
        title="Ações Padrão (fixas)"
        help={BUILTIN_HELP}
        badge={<Pill tone="sky">8 ações do núcleo</Pill>}
        hint={
          <>
            Catálogo central de teclas reutilizado pelo Combo Simples, Lure, Controle Xbox e Rotações 2-2-2 /
            1,5. Aceita teclas simples ou combos (<code>Alt+U</code>, <code>Ctrl+E</code>). Clique e aperte a
            tecla desejada (Esc cancela).
          </>
        }
      />
      <ul className="grid gap-2 @min-[540px]:grid-cols-2">
        {ACTION_CATALOG.map(({ name, field, hint }) => (
          <li aria-label={name} className="inset flex flex-col gap-1 py-2 pr-2 pl-3">
            <div className="flex items-center justify-between gap-2 text-xs font-semibold whitespace-nowrap text-slate-200">
              {name}
              <OptionalKeyInput
                compact
                placeholder="Sem tecla"
                clearLabel={`Limpar tecla de ${name}`}
                value={config.utility_keys[field]}
                onChange={(key) => onChange(setBuiltinActionKey(field, key))}
              />
            </div>
            <p className="hint">{hint}</p>
          </li>
        ))}
      </ul>
    </Card>
  );
}

function CustomActions({ config, onChange }: DraftProps) {
  const actions = config.utility_keys.custom_actions;
  return (
    <Card>
      <CardHeader
        title="Ações Personalizadas"
        help={CUSTOM_HELP}
        badge={<Pill tone="violet">{actions.length} criada(s)</Pill>}
        hint="Crie quantas ações extras quiser (ex.: Food, Teleport, Mount). Elas aparecem automaticamente no Combo Simples e no mapeamento do Controle Xbox."
      >
        <Button size="small" variant="accent" onClick={() => onChange(addCustomAction)}>
          + Nova Ação
        </Button>
      </CardHeader>
      {actions.length === 0 && (
        <EmptyNote>
          Nenhuma ação personalizada criada ainda. Clique em <strong>+ Nova Ação</strong> para adicionar
          comandos extras ao catálogo.
        </EmptyNote>
      )}
      <ul className="flex flex-col gap-2 empty:hidden">
        {actions.map((action, index) => (
          <CustomActionRow
            action={action}
            index={index}
            problem={nameProblem(actions, index)}
            onChange={onChange}
          />
        ))}
      </ul>
    </Card>
  );
}

interface CustomActionRowProps {
  action: CustomAction;
  index: number;
  problem: NameProblem | null;
  onChange: OnChange;
}

function CustomActionRow({ action, index, problem, onChange }: CustomActionRowProps) {
  return (
    <li className={`inset flex flex-col gap-1.5 p-2 ${problem ? "border-rose-400/50" : ""}`}>
      <div className="flex items-center gap-2">
        <TextField
          ariaLabel="Nome da ação"
          className="w-32 shrink-0 grow font-semibold"
          placeholder="Nome da ação (ex.: Food)"
          maxLength={MAX_NAME_LENGTH}
          value={action.name}
          onChange={(name) => onChange(renameCustomAction(index, name))}
        />
        <OptionalKeyInput
          placeholder="Sem tecla"
          clearLabel="Limpar tecla"
          value={action.key}
          onChange={(key) => onChange(setCustomActionKey(index, key))}
        />
        <ConfirmButton
          variant="danger"
          title="Excluir ação personalizada"
          prompt={{
            title: `Excluir ação "${action.name.trim() || `Ação #${index + 1}`}"?`,
            description:
              "A ação será removida do catálogo, da sequência do Combo Simples e de qualquer botão do controle em que esteja atribuída.",
            confirmLabel: "Excluir ação",
          }}
          onConfirm={() => onChange(deleteCustomAction(index))}
        >
          Excluir
        </ConfirmButton>
      </div>
      <ErrorLine>{problem && PROBLEM_TEXTS[problem]}</ErrorLine>
    </li>
  );
}
