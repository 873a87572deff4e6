import { useId, useLayoutEffect, useRef } from "preact/hooks";
import { TONES } from "./badges";
import { Button } from "./button";

const LOOKS = {
  danger: { icon: TONES.rose, button: "filledDanger" },
  warning: { icon: TONES.amber, button: "filledWarning" },
} as const;

export interface Prompt {
  title: string;
  description: string;
  confirmLabel?: string;
  cancelLabel?: string;
  tone?: keyof typeof LOOKS;
}

interface Answers {
  onConfirm: () => void;
  onCancel: () => void;
}

/** It never closes by itself: its owner does that in `onConfirm` and `onCancel`. */
export function ConfirmDialog({ open, ...dialog }: Prompt & Answers & { open: boolean }) {
  return open ? <OpenDialog {...dialog} /> : null;
}

function OpenDialog({
  title,
  description,
  confirmLabel = "Confirmar",
  cancelLabel = "Cancelar",
  tone = "danger",
  onConfirm,
  onCancel,
}: Prompt & Answers) {
  const id = useId();
  const dialog = useRef<HTMLDialogElement>(null);

  useLayoutEffect(() => {
    const modal = dialog.current;
    const opener = document.activeElement;
    // This focuses the first button, which is the harmless one.
    modal?.showModal();
    return () => {
      modal?.close();
      if (opener instanceof HTMLElement && opener.isConnected) opener.focus();
    };
  }, []);

  const cancel = (event: Event) => {
    event.preventDefault();
    onCancel();
  };

  return (
    <dialog
      ref={dialog}
      aria-labelledby={`${id}-title`}
      aria-describedby={`${id}-description`}
      className="fixed inset-0 m-0 size-full max-h-none max-w-none place-items-center bg-slate-950/75 p-6 text-left backdrop-blur-sm outline-none backdrop:bg-transparent open:grid"
      onCancel={cancel}
      onMouseDown={(event) => event.target === event.currentTarget && cancel(event)}
    >
      <div className="w-full max-w-md rounded-2xl border border-white/10 bg-card p-5 shadow-2xl shadow-black/70">
        <div className="flex gap-3.5">
          <span className={`grid size-10 shrink-0 place-items-center rounded-xl border ${LOOKS[tone].icon}`}>
            <WarningTriangle />
          </span>
          <div className="min-w-0">
            <h2 id={`${id}-title`} className="text-sm font-semibold text-white">
              {title}
            </h2>
            <p id={`${id}-description`} className="mt-1.5 text-xs leading-relaxed text-slate-400">
              {description}
            </p>
          </div>
        </div>
        <div className="mt-5 flex justify-end gap-2">
          <Button onClick={onCancel}>{cancelLabel}</Button>
          <Button variant={LOOKS[tone].button} onClick={onConfirm}>
            {confirmLabel}
          </Button>
        </div>
      </div>
    </dialog>
  );
}

function WarningTriangle() {
  return (
    <svg
      viewBox="0 0 20 20"
      className="size-5 fill-none stroke-current"
      stroke-width="1.7"
      stroke-linecap="round"
      stroke-linejoin="round"
      aria-hidden="true"
    >
      <path d="M10 3 18 16.5H2ZM10 8.2v3.6M10 14.1v.1" />
    </svg>
  );
}
