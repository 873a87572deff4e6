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

export function TextField({ ariaLabel, className = "", maxLength, onChange, ...input }: TextFieldProps) {
  const edit = (field: HTMLInputElement) => {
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
      onInput={(event) => edit(event.currentTarget)}
      {...input}
    />
  );
}
