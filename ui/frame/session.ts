import type { MacroMode } from "../bridge/config";
import { Lifetime } from "../bridge/lifetime";
import { ignoreFailure, type PageApi } from "../bridge/page_api";
import type { AppInfo, RotationTelemetry, RuntimeStatus, WindowInfo } from "../bridge/results";
import { Cell } from "../draft/cell";
import { ConfigDraftStore, draftIsDirty } from "../draft/store";
import { modeLabel } from "../vocabulary/labels";
import { CalibrationFlow } from "./calibration_flow";
import { HotkeyCapture } from "./hotkey_capture";
import { StatusLine } from "./status_line";

const HEARTBEAT_INTERVAL_MS = 500;
const STATUS_INTERVAL_MS = 500;
const REVEAL_TIMEOUT_MS = 100;

/** Two frames, so that the window never shows blank. A hidden web view may draw none, hence the timer. */
function firstFramesDrawn(): Promise<unknown> {
  return new Promise((resolve) => {
    requestAnimationFrame(() => requestAnimationFrame(resolve));
    setTimeout(resolve, REVEAL_TIMEOUT_MS);
  });
}

/** All that the page knows from the host and asks of it, apart from how that is drawn. */
export class PageSession {
  readonly draft = new ConfigDraftStore();
  readonly statusLine = new StatusLine();
  readonly status = new Cell<RuntimeStatus | null>(null);
  readonly telemetry = new Cell<RotationTelemetry | null>(null);
  readonly windows = new Cell<WindowInfo[]>([]);
  readonly appInfo = new Cell<AppInfo | null>(null);
  readonly saving = new Cell(false);
  readonly capture: HotkeyCapture;
  readonly calibration: CalibrationFlow;

  constructor(private readonly api: PageApi) {
    this.capture = new HotkeyCapture(api, this.draft, this.statusLine);
    this.calibration = new CalibrationFlow(api, this.draft, this.statusLine);
  }

  /** Returns the operation that ends the polls and subscriptions, which go on even after a failed load. */
  start(): () => void {
    const { api } = this;
    const lifetime = new Lifetime();
    void this.load()
      .then(firstFramesDrawn)
      .then(lifetime.guard(() => void api.showSettingsWindow().catch(ignoreFailure)));

    lifetime.subscribe(api.onHotkeyCaptured, this.capture.onCaptureHotkey);
    lifetime.subscribe(api.onHotkeyCaptureCancelled, this.capture.onCancelledByHost);
    lifetime.subscribe(api.onConfigUpdated, this.draft.receive);
    lifetime.subscribe(api.onCalibrationFinished, this.calibration.onFinished);

    const pollStatus = lifetime.oneAtATime(api.getRuntimeStatus, (status) => {
      this.status.set(status);
      api.getRotationTelemetry().then(lifetime.guard(this.telemetry.set), ignoreFailure);
    });
    lifetime.every(HEARTBEAT_INTERVAL_MS, () => api.settingsHeartbeat().catch(ignoreFailure));
    lifetime.every(STATUS_INTERVAL_MS, pollStatus);
    return lifetime.end;
  }

  readonly onSave = async (): Promise<void> => {
    const state = this.draft.read();
    if (!state || this.saving.value || !draftIsDirty(state)) return;
    this.saving.set(true);
    this.capture.onCancelCapture();

    await this.statusLine.attempt(async () => {
      // With the sent draft as base, whatever was typed during the save stays on top of it.
      this.draft.receive(await this.api.saveConfig(state.draft, state.saved.config), state.draft);
      const warning = (await this.refreshStatus()).notices.find((notice) => notice.show_in_hud);
      if (warning) this.statusLine.show("info", `Configuração salva · aviso: ${warning.short}.`);
      else this.statusLine.show("ok", "Configuração salva e aplicado em tempo real (hot-reload).");
    });
    this.saving.set(false);
  };

  readonly onDiscard = (): void => {
    this.capture.onCancelCapture();
    this.draft.discard();
    this.statusLine.show("info", "Alterações não salvas descartadas.");
  };

  readonly onResetAllDefaults = () =>
    this.statusLine.attempt(async () => {
      const defaults = await this.api.getDefaultConfig();
      this.draft.update(() => defaults);
      this.statusLine.show(
        "info",
        'Padrões de fábrica carregados. Clique em "Salvar e aplicar" para gravar.',
      );
    });

  readonly onImportConfigFile = () =>
    this.statusLine.attempt(async () => {
      const imported = await this.api.importConfigFile();
      if (!imported) return;
      this.draft.update(() => imported.config);
      this.statusLine.show(
        "ok",
        `Configuração importada de ${imported.path}. Revise e clique em "Salvar e aplicar".`,
      );
    }, "Erro ao importar: ");

  readonly onExportConfigFile = () =>
    this.statusLine.attempt(async () => {
      const path = this.draft.config && (await this.api.exportConfigFile(this.draft.config));
      if (path) this.statusLine.show("ok", `Configuração exportada para ${path}.`);
    }, "Erro ao exportar: ");

  readonly onOpenFolder = () => this.statusLine.attempt(this.api.openDataFolder, "Erro ao abrir pasta: ");

  readonly onRefreshWindows = () =>
    this.statusLine.attempt(async () => {
      const windows = await this.api.listOpenWindows();
      this.windows.set(windows);
      this.statusLine.show("info", `${windows.length} janela(s) aberta(s) encontrada(s).`);
    }, "Erro ao listar janelas: ");

  readonly onToggleController = () =>
    this.statusLine.attempt(async () => {
      const enabled = await this.api.toggleControllerNow();
      await this.refreshStatus();
      this.statusLine.show(
        "info",
        enabled ? "Controle ligado em tempo real." : "Controle desligado em tempo real.",
      );
    });

  readonly onActivateMode = (mode: MacroMode) =>
    this.statusLine.attempt(async () => {
      this.draft.receive(await this.api.setActiveMode(mode));
      const [status, telemetry] = await Promise.all([this.refreshStatus(), this.api.getRotationTelemetry()]);
      this.telemetry.set(telemetry);

      const label = modeLabel(mode);
      const incomplete = status.notices.find((notice) => notice.code === "mode_incomplete");
      if (incomplete)
        this.statusLine.show("error", `${label} ativada, mas não está configurada: ${incomplete.detail}`);
      else this.statusLine.show("ok", `Modo alterado para ${label}.`);
    });

  readonly onResyncNow = () =>
    this.statusLine.attempt(async () => {
      await this.api.resyncRotationNow();
      this.statusLine.show("info", "Rotação resincronizada (Time 1 · 1º Combo).");
    });

  private load(): Promise<void> {
    return this.statusLine.attempt(async () => {
      const [snapshot, status, windows, appInfo] = await Promise.all([
        this.api.getConfigRevision(),
        this.api.getRuntimeStatus(),
        this.api.listOpenWindows(),
        this.api.getAppInfo().catch(() => null),
      ]);
      this.draft.receive(snapshot);
      this.status.set(status);
      this.windows.set(windows);
      this.appInfo.set(appInfo);
    }, "Erro ao carregar configurações: ");
  }

  private async refreshStatus(): Promise<RuntimeStatus> {
    const status = await this.api.getRuntimeStatus();
    this.status.set(status);
    return status;
  }
}
