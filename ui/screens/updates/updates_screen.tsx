import { useHasPendingUpdate } from "../../bridge/pending_update";
import { SubTabBar } from "../../controls/sub_tab_bar";
import { normalizeChannel } from "../../vocabulary/version";
import { UpdatesPanel, type UpdatesPanelProps } from "./updates_panel";

export function UpdatesScreen({ config, onChange, appInfo }: UpdatesPanelProps) {
  const pending = useHasPendingUpdate(normalizeChannel(config.updates.channel), appInfo);
  return (
    <>
      <SubTabBar
        active="atualizacoes"
        onChange={() => {}}
        items={[{ id: "atualizacoes", label: "Atualizações", badge: pending ? "!" : undefined }]}
      />
      <UpdatesPanel config={config} onChange={onChange} appInfo={appInfo} />
    </>
  );
}
