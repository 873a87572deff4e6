interface TextFieldProps {
  id?: string;
  ariaLabel?: string;
  value: string;
  placeholder?: string;
  maxLength?: number;
  className?: string;
  /** Called at every keystroke. */
  onChange: (text: string) => void;
}

export function TextField({ ariaLabel, className = "", onChange, ...input }: TextFieldProps) {
  return (
    <input
      type="text"
      aria-label={ariaLabel}
      autocomplete="off"
      spellcheck={false}
      className={`field ${className}`}
      onInput={(event) => onChange(event.currentTarget.value)}
      {...input}
    />
  );
}
