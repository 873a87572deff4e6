import { useLayoutEffect, useState } from "preact/hooks";
import { integerInRange, type Range, settledInteger, typedInteger } from "./number_text";

interface NumberFieldProps extends Range {
  id?: string;
  ariaLabel?: string;
  value: number;
  step?: number;
  /** What an empty field stands for. */
  fallback: number;
  /** What replaces a text that is no number at all, where that differs from an empty field. */
  unreadable?: number;
  unit?: string;
  /** Draws it in amber: the value still has to be filled in. */
  pending?: boolean;
  /** Of the input: its width, mostly. */
  className?: string;
  /** Commit at every keystroke, clamped, instead of only while the number is within the range. */
  eager?: boolean;
  /** Where the arrows stop, when that is short of what may be typed. */
  spinnerRange?: Range;
  /** How a fraction becomes whole; it is cut off by default. */
  toInteger?: (value: number) => number;
  onCommit: (value: number) => void;
  /** Called with the final number whenever the field is left, changed or not. */
  onSettle?: (value: number) => void;
}

/** An integer input that keeps half-typed text on screen, and clamps it when the field is left. */
export function NumberField(props: NumberFieldProps) {
  const { value, min, max, fallback, eager, toInteger, unit, onCommit, onSettle } = props;
  const { spinnerRange = { min, max }, step = 1, className = "w-18" } = props;
  const [text, setText] = useState(String(value));
  const settled = (typed: string) => settledInteger(typed, { min, max }, fallback, toInteger);

  useLayoutEffect(() => {
    // An eager field has just stored 0 for a "-" or a "-0", which must stay to be typed on.
    const halfTyped = eager && value === (typedInteger(text, toInteger) ?? settled(text));
    if (!halfTyped) setText(String(value));
  }, [value]);

  const edit = (input: HTMLInputElement) => {
    const typed = input.validity.badInput ? String(props.unreadable ?? "") : input.value;
    setText(typed);
    const number = eager ? settled(typed) : integerInRange(typed, { min, max }, toInteger);
    if (number !== null) onCommit(number);
  };

  const settle = (input: HTMLInputElement) => {
    const number = settled(input.value);
    input.value = String(number);
    setText(input.value);
    if (number !== value) onCommit(number);
    onSettle?.(number);
  };

  return (
    <span
      className={`field inline-flex shrink-0 items-center gap-1 pr-2 focus-within:border-sky-400/70 focus-within:ring-2 focus-within:ring-sky-400/20 ${props.pending ? "border-amber-400/50 text-amber-300" : ""}`}
    >
      <input
        type="number"
        id={props.id}
        aria-label={props.ariaLabel}
        className={`h-full min-w-0 font-mono tabular-nums outline-none ${className}`}
        min={spinnerRange.min}
        max={spinnerRange.max}
        step={step}
        placeholder={eager ? String(fallback) : undefined}
        value={text}
        onInput={(event) => edit(event.currentTarget)}
        onBlur={(event) => settle(event.currentTarget)}
      />
      {unit && <span className="text-2xs text-slate-500">{unit}</span>}
    </span>
  );
}

/** Has the focused input commit what it shows, as if it had been left. The focus stays. */
export function settleFocusedField(): void {
  const field = document.activeElement;
  if (!(field instanceof HTMLInputElement)) return;
  field.blur();
  field.focus({ preventScroll: true });
}
