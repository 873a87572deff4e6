import { useState } from "preact/hooks";
import { SubTabBar } from "../../controls/sub_tab_bar";
import type { SubTab } from "../../frame/route";
import { ACTION_CATALOG } from "../../vocabulary/catalog";
import { ActionCatalogEditor } from "./action_catalog_editor";
import type { CompositeEditorProps } from "./composite_action_card";
import { CompositeActionsEditor } from "./composite_actions_editor";
import { MovementPanel } from "./movement_panel";
import { type CaptureProps, ShortcutsPanel } from "./shortcuts_panel";

interface CommandsScreenProps extends Omit<CompositeEditorProps, "onOpenShortcuts">, CaptureProps {
  initialSubTab: SubTab<"controle">;
  onCancelCapture: () => void;
}

export function CommandsScreen(props: CommandsScreenProps) {
  const [subTab, setSubTab] = useState(props.initialSubTab);
  const { utility_keys, composite_actions } = props.config;
  const show = (next: SubTab<"controle">) => {
    if (next !== "chamadas") props.onCancelCapture();
    setSubTab(next);
  };

  return (
    <>
      <SubTabBar
        active={subTab}
        onChange={show}
        items={[
          { id: "acoes", label: "Ações", badge: ACTION_CATALOG.length + utility_keys.custom_actions.length },
          { id: "compostas", label: "Compostas", badge: composite_actions.length || undefined },
          { id: "movimento", label: "Movimento" },
          { id: "chamadas", label: "Chamadas & Atalhos" },
        ]}
      />
      {subTab === "acoes" && <ActionCatalogEditor {...props} />}
      {subTab === "compostas" && (
        <CompositeActionsEditor {...props} onOpenShortcuts={() => show("chamadas")} />
      )}
      {subTab === "movimento" && <MovementPanel {...props} />}
      {subTab === "chamadas" && <ShortcutsPanel {...props} />}
    </>
  );
}
