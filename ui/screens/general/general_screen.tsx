import { useState } from "preact/hooks";
import type { RuntimeStatus, WindowInfo } from "../../bridge/results";
import { ConfirmDialog } from "../../controls/confirm_dialog";
import { SubTabBar } from "../../controls/sub_tab_bar";
import type { DraftProps } from "../../draft/edits";
import type { Navigation, SubTab } from "../../frame/route";
import { changedCount } from "../advanced/fine_tuning";
import { FineTuningSection } from "../advanced/fine_tuning_section";
import { type FileActions, FilesPanel } from "./files_panel";
import { HudIndicatorSettings } from "./hud_indicator_settings";
import { RarityPresetsEditor } from "./rarity_presets_editor";
import { GeneralResetPrompts, type ResetId } from "./resets";
import { StartupOptions } from "./startup_options";
import { TargetWindowCard } from "./target_window_card";

interface GeneralScreenProps
  extends DraftProps, FileActions, Pick<Navigation, "onSelectTab" | "onOpenAdvanced"> {
  status: RuntimeStatus | null;
  windows: WindowInfo[];
  initialSubTab: SubTab<"geral">;
  onRefreshWindows: () => Promise<void>;
  onResetAllDefaults: () => void;
}

export function GeneralScreen(props: GeneralScreenProps) {
  const [subTab, setSubTab] = useState(props.initialSubTab);
  const [pendingReset, setPendingReset] = useState<ResetId | null>(null);
  const ask = (reset: ResetId) => () => setPendingReset(reset);

  const confirmReset = (reset: ResetId) => {
    const { edit } = GeneralResetPrompts[reset];
    setPendingReset(null);
    if (edit) props.onChange(edit);
    else props.onResetAllDefaults();
  };

  return (
    <>
      <SubTabBar
        active={subTab}
        onChange={setSubTab}
        items={[
          { id: "janela", label: "Janela & Início" },
          { id: "hud", label: "HUD & Indicador" },
          {
            id: "teclado",
            label: "Teclado",
            badge: changedCount("tempos", props.config.fine_tuning) || undefined,
          },
          { id: "raridades", label: "Raridades" },
          { id: "arquivos", label: "Arquivos" },
        ]}
      />
      {subTab === "janela" && <TargetWindowCard {...props} />}
      {subTab === "janela" && <StartupOptions {...props} />}
      {subTab === "hud" && (
        <HudIndicatorSettings
          {...props}
          onRequestResetHud={ask("reset_hud")}
          onRequestResetIndicator={ask("reset_indicator")}
          onOpenMotor={() => props.onOpenAdvanced("timer")}
        />
      )}
      {subTab === "teclado" && (
        <FineTuningSection {...props} group="tempos" onRequestReset={ask("reset_keyboard")} />
      )}
      {subTab === "raridades" && <RarityPresetsEditor {...props} onRequestReset={ask("reset_rarities")} />}
      {subTab === "arquivos" && <FilesPanel {...props} onRequestReset={ask("reset_all")} />}
      {pendingReset && (
        <ConfirmDialog
          open
          {...GeneralResetPrompts[pendingReset]}
          onConfirm={() => confirmReset(pendingReset)}
          onCancel={() => setPendingReset(null)}
        />
      )}
    </>
  );
}
