import { Keycap } from "../controls/badges";
import { Button } from "../controls/button";
import { ConfirmButton } from "../controls/confirm_button";
import type { Prompt } from "../controls/confirm_dialog";
import type { Toast } from "./status_line";

const TOAST_COLORS = { ok: "text-emerald-300", info: "text-sky-300", error: "text-rose-300" };

const DISCARD_PROMPT: Prompt = {
  tone: "warning",
  title: "Descartar alterações não salvas?",
  description: "Todas as modificações feitas desde o último salvamento serão revertidas.",
  confirmLabel: "Descartar alterações",
};

interface FooterProps {
  toast: Toast | null;
  dirty: boolean;
  saving: boolean;
  onSave: () => void;
  onDiscard: () => void;
}

export function Footer({ toast, dirty, saving, onSave, onDiscard }: FooterProps) {
  const canSave = dirty && !saving;
  return (
    <footer className="flex items-center gap-2 border-t border-line bg-bar/95 px-5 py-2.5">
      <div role="status" className="min-w-0 flex-1 text-xs">
        <StatusText toast={toast} dirty={dirty} />
      </div>
      {dirty && (
        <ConfirmButton prompt={DISCARD_PROMPT} onConfirm={onDiscard}>
          Descartar
        </ConfirmButton>
      )}
      <Button
        variant={canSave ? "primary" : "neutral"}
        className="min-w-34"
        disabled={!canSave}
        onClick={onSave}
      >
        {saving ? "Salvando..." : dirty ? "Salvar e aplicar" : "Nada para salvar"}
      </Button>
    </footer>
  );
}

function StatusText({ toast, dirty }: Pick<FooterProps, "toast" | "dirty">) {
  if (toast)
    return (
      <p title={toast.text} className={`truncate ${TOAST_COLORS[toast.kind]}`}>
        {toast.text}
      </p>
    );
  if (dirty) {
    return (
      <p className="flex items-center gap-2 text-amber-200">
        <span className="size-1.5 shrink-0 rounded-full bg-amber-400" />
        Alterações pendentes — salve para aplicar no jogo.
      </p>
    );
  }
  return (
    <p className="text-slate-400">
      Sincronizado · atalho <Keycap>Ctrl+S</Keycap> salva e aplica via hot-reload.
    </p>
  );
}
