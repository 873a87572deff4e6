import type { RuntimeStatus } from "../../bridge/results";
import { Button } from "../../controls/button";
import { Card, CardHeader } from "../../controls/layout";
import { NoticeList } from "../../controls/notice_list";

export interface FileActions {
  onOpenFolder: () => void;
  onExportConfigFile: () => void;
  onImportConfigFile: () => void;
}

interface FilesPanelProps extends FileActions {
  status: RuntimeStatus | null;
  onRequestReset: () => void;
}

export function FilesPanel({
  status,
  onOpenFolder,
  onExportConfigFile,
  onImportConfigFile,
  onRequestReset,
}: FilesPanelProps) {
  return (
    <>
      <NoticeList codes={["running_without_admin"]} />
      <Card>
        <CardHeader
          title="Exportar e Importar Configuração (.toml)"
          hint={
            <>
              Salve um backup completo das suas teclas, perfis, calibrações e controle, ou carregue um arquivo{" "}
              <code>.toml</code> salvo anteriormente.
            </>
          }
        >
          <Button variant="accent" onClick={onExportConfigFile}>
            Exportar .toml
          </Button>
          <Button onClick={onImportConfigFile}>Importar .toml</Button>
        </CardHeader>
      </Card>
      <Card>
        <NoticeList codes={["portable_mode_removed"]} />
        <CardHeader
          title="Arquivos e Logs"
          hint={
            <>
              Configurações salvas atomicamente em <code>%LOCALAPPDATA%\TrevaleMacro\</code> (1 log por
              sessão/resync, mantendo os últimos 30 arquivos).
            </>
          }
        >
          <Button onClick={onOpenFolder}>Abrir pasta de config/logs</Button>
        </CardHeader>
        {status && (
          <div className="inset space-y-1 px-3 py-2">
            <PathLine label="Config:" path={status.config_path} />
            <PathLine label="Logs:" path={status.logs_dir} />
          </div>
        )}
      </Card>
      <Card look="danger">
        <CardHeader
          title="Restaurar padrões de fábrica"
          hint="Redefine movimento, deadzone, combo simples, perfis de rotação, raridades, botões do controle e atalhos para o estado limpo inicial."
        >
          <Button variant="danger" onClick={onRequestReset}>
            Restaurar tudo
          </Button>
        </CardHeader>
      </Card>
    </>
  );
}

function PathLine({ label, path }: { label: string; path: string }) {
  return (
    <p title={path} className="truncate font-mono text-2xs text-slate-300">
      <span className="text-slate-500">{label}</span> <span className="select-text">{path}</span>
    </p>
  );
}
