import { useLayoutEffect, useState } from "preact/hooks";
import type { Config, MacroMode } from "../bridge/config";
import { pageApi } from "../bridge/page_api";
import { Button } from "../controls/button";
import { Card, CardHeader } from "../controls/layout";
import { settleFocusedField } from "../controls/number_field";
import { HeaderSlotContext } from "../controls/sub_tab_bar";
import { useCell } from "../draft/cell";
import { EvaluationContext, HotkeyErrorContext, useEvaluation } from "../draft/evaluation";
import { ActiveScreen } from "./active_screen";
import { runtimeState } from "./chips";
import { Footer } from "./footer";
import { Header } from "./header";
import { type Navigation, parseHashRoute, type Route, selectedRoute } from "./route";
import { PageSession } from "./session";
import { Sidebar } from "./sidebar";

export function SettingsApp() {
  const [session] = useState(() => new PageSession(pageApi));
  const config = useCell(session.draft.state)?.draft ?? null;
  const toast = useCell(session.statusLine);
  const hotkeyError = useCell(session.capture.error);
  const evaluation = useEvaluation(config, useCell(session.status));
  useLayoutEffect(() => session.start(), []);
  useSaveShortcut(session.onSave);

  if (!config) {
    const failure = toast?.kind === "error" ? toast.text : null;
    return (
      <p
        className={`grid h-screen place-items-center p-8 text-center text-sm ${failure ? "text-rose-300" : "text-slate-400"}`}
      >
        {failure ?? "Carregando Trevale Macro..."}
      </p>
    );
  }
  return (
    <EvaluationContext.Provider value={evaluation}>
      <HotkeyErrorContext.Provider value={hotkeyError}>
        <Frame session={session} config={config} />
      </HotkeyErrorContext.Provider>
    </EvaluationContext.Provider>
  );
}

/** It listens last, so that a field which is capturing a key takes Ctrl+S for itself. */
function useSaveShortcut(onSave: () => void): void {
  useLayoutEffect(() => {
    const saveOnShortcut = (event: KeyboardEvent) => {
      const isShortcut = (event.ctrlKey || event.metaKey) && event.key.toLowerCase() === "s";
      if (!isShortcut || document.querySelector("dialog[open]")) return;
      event.preventDefault();
      settleFocusedField();
      onSave();
    };
    window.addEventListener("keydown", saveOnShortcut);
    return () => window.removeEventListener("keydown", saveOnShortcut);
  }, [onSave]);
}

/** `visit` counts the navigations: each one builds its screen anew, on the sub-tab that it names. */
function useNavigation(runtimeMode: MacroMode, beforeLeaving: () => void) {
  const [start] = useState(() => parseHashRoute(location.hash));
  const [{ route, visit }, setPlace] = useState({ route: start, visit: 0 });
  const go = (next: Route) => {
    beforeLeaving();
    setPlace({ route: next, visit: visit + 1 });
  };
  const navigation: Navigation = {
    onSelectTab: (screen) => go(selectedRoute(screen, start, runtimeMode)),
    onOpenGeneral: (subTab) => go({ screen: "geral", subTab }),
    onOpenCommands: (subTab) => go({ screen: "controle", subTab }),
    onOpenGamepad: (subTab) => go({ screen: "gamepad", subTab }),
    onOpenAdvanced: (subTab) => go({ screen: "advanced", subTab }),
  };
  return { route, visit, navigation };
}

function Frame({ session, config }: { session: PageSession; config: Config }) {
  const status = useCell(session.status);
  const appInfo = useCell(session.appInfo);
  const toast = useCell(session.statusLine);
  const saving = useCell(session.saving);
  const [headerSlot, setHeaderSlot] = useState<HTMLElement | null>(null);
  const { runtimeMode } = runtimeState(config, status);
  const { route, visit, navigation } = useNavigation(runtimeMode, session.capture.onCancelCapture);

  return (
    <div className="flex h-screen">
      <Sidebar
        active={route.screen}
        channel={config.updates.channel}
        appInfo={appInfo}
        onSelectTab={navigation.onSelectTab}
      />
      <div className="flex min-w-0 flex-1 flex-col">
        <Header
          screen={route.screen}
          config={config}
          status={status}
          slotRef={setHeaderSlot}
          onToggleController={session.onToggleController}
        />
        <main
          key={visit}
          className="min-h-0 flex-1 overflow-y-auto py-4 pr-[13px] pl-5 [scrollbar-gutter:stable]"
        >
          <div className="@container mx-auto flex max-w-5xl flex-col gap-3">
            {status?.startup_warning && (
              <StartupWarning text={status.startup_warning} onOpenFolder={session.onOpenFolder} />
            )}
            <HeaderSlotContext.Provider value={headerSlot}>
              <ActiveScreen route={route} config={config} session={session} navigation={navigation} />
            </HeaderSlotContext.Provider>
          </div>
        </main>
        <Footer
          toast={toast}
          dirty={session.draft.hasUnsavedChanges}
          saving={saving}
          onSave={session.onSave}
          onDiscard={session.onDiscard}
        />
      </div>
    </div>
  );
}

function StartupWarning({ text, onOpenFolder }: { text: string; onOpenFolder: () => void }) {
  return (
    <div role="alert">
      <Card look="danger">
        <CardHeader title="Configuração indisponível">
          <Button variant="danger" onClick={onOpenFolder}>
            Abrir pasta de dados
          </Button>
        </CardHeader>
        <p className="text-xs wrap-anywhere whitespace-pre-line text-rose-200 select-text">{text}</p>
      </Card>
    </div>
  );
}
