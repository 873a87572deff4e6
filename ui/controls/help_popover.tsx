import { createPortal } from "preact";
import { useId, useLayoutEffect, useRef, useState } from "preact/hooks";
import { useDismiss, useWindowEvents } from "./listeners";
import { ASSUMED_POPOVER_HEIGHT, POPOVER_WIDTH, popoverPosition } from "./popover_position";

// Long enough for the pointer to cross from the button into the popover.
const CLOSE_DELAY_MS = 120;

export interface Help {
  text: string;
  label?: string;
  /** Which modes the value concerns. */
  scope?: string;
  tip?: string;
}

function useOpenState() {
  const [state, setState] = useState<"closed" | "open" | "pinned">("closed");
  const closeTimer = useRef<number | undefined>(undefined);
  const keepOpen = () => clearTimeout(closeTimer.current);
  const unlessPinned = (next: "closed" | "open") => setState((now) => (now === "pinned" ? now : next));
  useLayoutEffect(() => keepOpen, []);

  return {
    open: state !== "closed",
    show() {
      keepOpen();
      unlessPinned("open");
    },
    hide: () => unlessPinned("closed"),
    hideSoon() {
      keepOpen();
      closeTimer.current = window.setTimeout(() => unlessPinned("closed"), CLOSE_DELAY_MS);
    },
    togglePin(event: Event) {
      event.stopPropagation();
      keepOpen();
      setState((now) => (now === "pinned" ? "closed" : "pinned"));
    },
    dismiss: () => setState("closed"),
  };
}

export function HelpPopover({ text, label, scope, tip }: Help) {
  const id = useId();
  const button = useRef<HTMLButtonElement>(null);
  const popover = useRef<HTMLDivElement>(null);
  const { open, show, hide, hideSoon, togglePin, dismiss } = useOpenState();
  const [{ top, left }, setPosition] = useState({ top: 0, left: 0 });

  const place = () => {
    if (!button.current) return;
    const height = popover.current?.offsetHeight || ASSUMED_POPOVER_HEIGHT;
    setPosition(popoverPosition(button.current.getBoundingClientRect(), height, innerWidth, innerHeight));
  };
  useLayoutEffect(() => {
    if (!open) return;
    place();
    const frame = requestAnimationFrame(place);
    return () => cancelAnimationFrame(frame);
  }, [open]);
  useWindowEvents(open, { scroll: place, resize: place });
  useDismiss(open, [button, popover], dismiss);

  return (
    <>
      <button
        ref={button}
        type="button"
        aria-label={label ? `Ajuda sobre ${label}` : "Ajuda"}
        aria-expanded={open}
        aria-describedby={open ? id : undefined}
        className="grid size-4 shrink-0 place-items-center rounded-full border border-white/20 text-3xs leading-none font-bold text-slate-400 transition-colors aria-expanded:border-sky-400/60 aria-expanded:bg-sky-500/20 aria-expanded:text-sky-200"
        onMouseEnter={show}
        onMouseLeave={hideSoon}
        onFocus={show}
        onBlur={hide}
        onClick={togglePin}
      >
        ?
      </button>
      {open &&
        createPortal(
          <div
            ref={popover}
            id={id}
            role="tooltip"
            className="fixed z-9999 flex flex-col gap-2 rounded-xl border border-white/15 bg-slate-900 p-3 text-2xs leading-relaxed text-slate-200 shadow-2xl shadow-black/70"
            style={{ top: `${top}px`, left: `${left}px`, width: `${POPOVER_WIDTH}px` }}
            onMouseEnter={show}
            onMouseLeave={hideSoon}
          >
            {scope && (
              <span className="self-start rounded-full bg-sky-500/15 px-2 py-0.5 text-3xs font-semibold tracking-wide text-sky-300 uppercase">
                {scope}
              </span>
            )}
            <p>{text}</p>
            {tip && (
              <p className="border-t border-white/10 pt-2 text-slate-300">
                <strong className="text-amber-300">Quando ajustar:</strong> {tip}
              </p>
            )}
          </div>,
          document.body,
        )}
    </>
  );
}
