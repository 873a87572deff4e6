import type { Config } from "../bridge/config";
import { useCell } from "../draft/cell";
import { AdvancedScreen } from "../screens/advanced/advanced_screen";
import { CommandsScreen } from "../screens/commands/commands_screen";
import { ControllerScreen } from "../screens/controller/controller_screen";
import { GeneralScreen } from "../screens/general/general_screen";
import { ResourcesScreen } from "../screens/resources/resources_screen";
import { RotationScreen } from "../screens/rotations/rotation_screen";
import { SimpleComboScreen } from "../screens/simple_combo/simple_combo_screen";
import { UpdatesScreen } from "../screens/updates/updates_screen";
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
  const appInfo = useCell(session.appInfo);
  const telemetry = useCell(session.telemetry);
  const capturingHotkey = useCell(session.capture.target);
  const { runtimeMode, controllerEnabled } = runtimeState(config, status);
  const common = { config, onChange: session.draft.update, ...navigation };

  switch (route.screen) {
    case "conta":
      return <UpdatesScreen {...common} appInfo={appInfo} />;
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
    case "controle":
      return (
        <CommandsScreen
          {...common}
          initialSubTab={route.subTab}
          status={status}
          capturingHotkey={capturingHotkey}
          onToggleCapture={session.capture.onToggleCapture}
          onClearHotkey={session.capture.onClearHotkey}
          onCaptureHotkey={session.capture.onCaptureHotkey}
          onCancelCapture={session.capture.onCancelCapture}
          onPickMousePoint={session.calibration.onPickMousePoint}
        />
      );
    case "gamepad":
      return <ControllerScreen {...common} initialMode={route.subTab} />;
    case "base_actions":
      return (
        <ResourcesScreen
          {...common}
          initialSubTab={route.subTab}
          status={status}
          onStartCalibration={session.calibration.onStartCalibration}
          onSelectWindow={() => navigation.onOpenGeneral("janela")}
        />
      );
    case "normal":
      return <SimpleComboScreen {...common} controllerEnabled={controllerEnabled} />;
    case "rotation_222":
    case "rotation_15":
      return (
        <RotationScreen
          {...common}
          mode={route.screen}
          initialSubTab={route.subTab}
          runtimeMode={runtimeMode}
          controllerEnabled={controllerEnabled}
          telemetry={telemetry}
          onActivateMode={session.onActivateMode}
          onResyncNow={session.onResyncNow}
        />
      );
    case "advanced":
      return <AdvancedScreen {...common} initialSubTab={route.subTab} />;
  }
}
