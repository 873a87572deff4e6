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
  const edit = (field: HTMLInputElement) => {
    // What came past the check above, as a composed text, is cut at the end.
    // The field is set back by hand: a cut text may equal the value already shown, which then redraws nothing.
    if (maxLength !== undefined) {
      const cut = firstCharacters(field.value, maxLength);
      if (cut !== field.value) field.value = cut;
    }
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
      onInput={(event) => edit(event.currentTarget)}
      {...input}
    />
  );
}
