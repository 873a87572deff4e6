import { useLayoutEffect, useRef, useState } from "preact/hooks";
import type { Chord } from "../bridge/config";
import { Keycap } from "./badges";
import { RemoveButton } from "./button";
import { chordFromKeyEvent, isModifierCode } from "./chord";
import { isOutside, useWindowEvents } from "./listeners";

export function ChordKeycaps({ value }: { value: Chord }) {
  const pieces = value
    .split("+")
    .map((piece) => piece.trim())
    .filter(Boolean);
  if (pieces.length < 2) return <span className="truncate">{value}</span>;
  return (
    <span className="flex flex-wrap items-center justify-center gap-0.5">
      {pieces.map((piece, index) => (
        <>
          {index > 0 && <span className="text-3xs text-slate-500">+</span>}
          <Keycap>{piece}</Keycap>
        </>
      ))}
    </span>
  );
}

interface CaptureFieldProps {
  value?: Chord;
  capturing: boolean;
  placeholder: string;
  /** Shown while it waits for a key. */
  prompt: string;
  title: string;
  compact?: boolean;
  className?: string;
  /** A chord that this refuses counts as an invalid key. */
  accepts?: (chord: Chord) => boolean;
  /** Starts the capture, or ends it without a chord. */
  onToggle: () => void;
  onChord: (chord: Chord) => void;
}

/** Takes every key of the page while the field captures. Returns whether the last one was unusable. */
function useKeyCapture({ capturing, accepts = () => true, onToggle, onChord }: CaptureFieldProps) {
  const field = useRef<HTMLButtonElement>(null);
  const [invalid, setInvalid] = useState(false);
  useLayoutEffect(() => setInvalid(false), [capturing]);

  useWindowEvents(capturing, {
    keydown(event) {
      if (isModifierCode(event.code) || (event.code === "Tab" && event.altKey)) return;
      event.preventDefault();
      event.stopImmediatePropagation();

      const bare = !event.ctrlKey && !event.altKey && !event.shiftKey;
      const chord = chordFromKeyEvent(event);
      if (bare && (event.code === "Escape" || event.key === "Escape")) onToggle();
      else if (chord && accepts(chord)) onChord(chord);
      else setInvalid(true);
    },
    mousedown: (event) => isOutside(event, field) && onToggle(),
    blur: (event) => event.target === window && onToggle(),
  });
  return { field, invalid };
}

const LOOKS = {
  capturing:
    "animate-pulse border-amber-400/70 bg-amber-500/10 text-amber-200 ring-2 ring-amber-400/25 outline-none",
  set: "border-white/15 bg-slate-950/80 text-sky-200 hover:border-sky-400/50",
  empty: "border-dashed border-white/20 text-slate-500 hover:border-sky-400/50 hover:text-slate-300",
};

/** A field that shows a chord and, while its owner says that it is `capturing`, reads one from the keyboard. */
export function CaptureField(props: CaptureFieldProps) {
  const {
    value = "",
    capturing,
    placeholder,
    prompt,
    title,
    compact = false,
    className = "",
    onToggle,
  } = props;
  const { field, invalid } = useKeyCapture(props);
  const hasValue = value.trim() !== "";
  const look = capturing ? LOOKS.capturing : hasValue ? LOOKS.set : LOOKS.empty;
  const idleContent = hasValue ? <ChordKeycaps value={value} /> : placeholder;

  return (
    <button
      ref={field}
      type="button"
      title={title}
      className={`inline-flex min-h-8 items-center justify-center overflow-hidden rounded-lg border py-1 font-mono text-xs font-bold whitespace-nowrap transition-colors ${compact ? "px-1.5" : "px-3"} ${look} ${className}`}
      onClick={onToggle}
    >
      {capturing ? (
        <span className="truncate text-2xs">{invalid ? "Tecla inválida..." : prompt}</span>
      ) : (
        idleContent
      )}
    </button>
  );
}

interface HotkeyInputProps extends Pick<CaptureFieldProps, "value" | "compact" | "className" | "accepts"> {
  placeholder?: string;
  onChange: (chord: Chord) => void;
}

/** The field for a game key. It never clears its value: a screen that allows that puts a button beside it. */
export function HotkeyInput({ placeholder = "Livre", onChange, ...field }: HotkeyInputProps) {
  const [capturing, setCapturing] = useState(false);
  const idleTitle = field.value
    ? `Tecla atual: ${field.value} — clique e pressione a nova tecla ou combinação (ex.: Alt+U)`
    : "Clique e pressione a tecla ou combinação desejada (ex.: I, Alt+U, Ctrl+E)";

  return (
    <CaptureField
      {...field}
      capturing={capturing}
      placeholder={placeholder}
      prompt="Aperte (Esc)"
      title={capturing ? "Pressione uma tecla ou combinação com Ctrl / Alt / Shift (Esc cancela)" : idleTitle}
      onToggle={() => setCapturing(!capturing)}
      onChord={(chord) => {
        setCapturing(false);
        onChange(chord);
      }}
    />
  );
}

interface OptionalKeyInputProps extends Omit<HotkeyInputProps, "className"> {
  clearLabel: string;
}

/** A game key that may be left unset. It keeps its width with or without the "×", so that rows line up. */
export function OptionalKeyInput({ clearLabel, ...input }: OptionalKeyInputProps) {
  return (
    <div className={`flex items-center gap-1 ${input.compact ? "min-w-30" : "min-w-36"}`}>
      <HotkeyInput {...input} className="grow" />
      {input.value && <RemoveButton label={clearLabel} onClick={() => input.onChange("")} />}
    </div>
  );
}
