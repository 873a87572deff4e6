import type { Config } from "../bridge/config";
import { useCell } from "../draft/cell";
import { AdvancedScreen } from "../screens/advanced/advanced_screen";
import { GeneralScreen } from "../screens/general/general_screen";
import { SimpleComboScreen } from "../screens/simple_combo/simple_combo_screen";
import { runtimeState } from "./chips";
import type { Navigation, Route } from "./route";
import type { PageSession } from "./session";

interface ActiveScreenProps {
  route: Route;
  config: Config;
  session: PageSession;
  navigation: Navigation;
}

/** Hands the screen of `route` what it needs of the session. */
export function ActiveScreen({ route, config, session, navigation }: ActiveScreenProps) {
  const status = useCell(session.status);
  const windows = useCell(session.windows);
  const { controllerEnabled } = runtimeState(config, status);
  const common = { config, onChange: session.draft.update, ...navigation };

  switch (route.screen) {
    case "geral":
      return (
        <GeneralScreen
          {...common}
          initialSubTab={route.subTab}
          status={status}
          windows={windows}
          onRefreshWindows={session.onRefreshWindows}
          onOpenFolder={session.onOpenFolder}
          onExportConfigFile={session.onExportConfigFile}
          onImportConfigFile={session.onImportConfigFile}
          onResetAllDefaults={session.onResetAllDefaults}
        />
      );
    case "normal":
      return <SimpleComboScreen {...common} controllerEnabled={controllerEnabled} />;
    case "advanced":
      return <AdvancedScreen {...common} initialSubTab={route.subTab} />;
  }
}
