import { Pill } from "../../controls/badges";
import { Button } from "../../controls/button";
import { Card, CardHeader, EmptyNote } from "../../controls/layout";
import { MAX_COMPOSITE_ACTIONS } from "../../vocabulary/defaults";
import { CompositeActionCard, type CompositeEditorProps } from "./composite_action_card";
import { addComposite } from "./composites";

export function CompositeActionsEditor(props: CompositeEditorProps) {
  const composites = props.config.composite_actions;
  return (
    <>
      <Card>
        <CardHeader
          title="Ações Compostas"
          badge={
            <Pill tone="cyan">
              {composites.length}/{MAX_COMPOSITE_ACTIONS}
            </Pill>
          }
          hint={
            <>
              Monte sequências próprias combinando teclas/ações, mouse (mover ou clicar em ponto marcado) e
              esperas. Disponíveis no Controle Xbox e em <strong>Chamadas & Atalhos</strong>.
            </>
          }
        >
          <Button
            size="small"
            variant="accent"
            disabled={composites.length >= MAX_COMPOSITE_ACTIONS}
            onClick={() => props.onChange(addComposite)}
          >
            + Nova Composta
          </Button>
        </CardHeader>
        {composites.length === 0 && (
          <EmptyNote>
            Nenhuma ação composta criada ainda. Clique em <strong>+ Nova Composta</strong> para montar uma
            sequência.
          </EmptyNote>
        )}
      </Card>
      {composites.map((action) => (
        <CompositeActionCard key={action.id} action={action} {...props} />
      ))}
    </>
  );
}
