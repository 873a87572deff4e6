interface TextFieldProps {
  id?: string;
  ariaLabel?: string;
  value: string;
  placeholder?: string;
  /** In characters, as the host counts them: an emoji is one, where the browser's own limit counts two. */
  maxLength?: number;
  className?: string;
  /** Called at every keystroke. */
  onChange: (text: string) => void;
}

/** The first `count` characters of `text`. */
export function firstCharacters(text: string, count: number): string {
  const characters = [...text];
  return characters.length > count ? characters.slice(0, count).join("") : text;
}

/** What of `inserted` fits in place of `text` from `start` to `end` (code units), the whole staying within `maxLength`. */
export function fittingInsertion(
  text: string,
  start: number,
  end: number,
  inserted: string,
  maxLength: number,
): string {
  const kept = [...text.slice(0, start)].length + [...text.slice(end)].length;
  return firstCharacters(inserted, Math.max(0, maxLength - kept));
}

/** `text` within `maxLength`, its excess taken from what stands just before `caret` (code units), and where the caret then stands. */
export function withinLength(
  text: string,
  caret: number,
  maxLength: number,
): { text: string; caret: number } {
  const before = [...text.slice(0, caret)];
  const after = text.slice(caret);
  const excess = before.length + [...after].length - maxLength;
  if (excess <= 0) return { text, caret };
  const kept = before.slice(0, Math.max(0, before.length - excess)).join("");
  return { text: firstCharacters(kept + after, maxLength), caret: kept.length };
}

export function TextField({ ariaLabel, className = "", maxLength, onChange, ...input }: TextFieldProps) {
  // A full field refuses the keystroke, and so keeps its text and its caret; a paste brings what fits.
  const insert = (event: InputEvent, field: HTMLInputElement) => {
    if (maxLength === undefined || !event.cancelable || !event.inputType.startsWith("insert")) return;
    // A line field drops the line breaks of what is pasted.
    const inserted = (event.data ?? event.dataTransfer?.getData("text/plain") ?? "").replace(/[\r\n]/g, "");
    const start = field.selectionStart ?? field.value.length;
    const end = field.selectionEnd ?? start;
    const fitting = fittingInsertion(field.value, start, end, inserted, maxLength);
    if (fitting === inserted) return;
    event.preventDefault();
    if (fitting === "") return;
    field.setRangeText(fitting, start, end, "end");
    onChange(field.value);
  };
  // What came past the check above, as a composed text, loses what does not fit of it: that is what stands before the caret.
  // The field is set back by hand: a cut text may equal the value already shown, which then redraws nothing.
  const fit = (field: HTMLInputElement) => {
    if (maxLength === undefined) return;
    const fitted = withinLength(field.value, field.selectionEnd ?? field.value.length, maxLength);
    if (fitted.text === field.value) return;
    field.value = fitted.text;
    field.setSelectionRange(fitted.caret, fitted.caret);
  };
  // A text being composed is left whole, since setting the field ends the composition; it is fitted when it ends.
  const edit = (field: HTMLInputElement, composing: boolean) => {
    if (!composing) fit(field);
    onChange(field.value);
  };
  return (
    <input
      type="text"
      aria-label={ariaLabel}
      autocomplete="off"
      spellcheck={false}
      className={`field ${className}`}
      onBeforeInput={(event) => insert(event, event.currentTarget)}
      onInput={(event) => edit(event.currentTarget, event.isComposing)}
      onCompositionEnd={(event) => edit(event.currentTarget, false)}
      {...input}
    />
  );
}
