const ACCENTS = {
  sky: "peer-checked:bg-sky-500 peer-focus-visible:ring-sky-400",
  emerald: "peer-checked:bg-emerald-500 peer-focus-visible:ring-emerald-400",
  violet: "peer-checked:bg-violet-500 peer-focus-visible:ring-violet-400",
};

interface ToggleSwitchProps {
  checked: boolean;
  onChange: (checked: boolean) => void;
  ariaLabel: string;
  disabled?: boolean;
  accent?: keyof typeof ACCENTS;
}

export function ToggleSwitch({
  checked,
  onChange,
  ariaLabel,
  disabled = false,
  accent = "sky",
}: ToggleSwitchProps) {
  return (
    <label className="relative inline-flex shrink-0">
      <input
        type="checkbox"
        className="peer absolute inset-0 z-10 size-full opacity-0 enabled:cursor-pointer"
        aria-label={ariaLabel}
        checked={checked}
        disabled={disabled}
        onChange={(event) => onChange(event.currentTarget.checked)}
      />
      <span
        className={`h-5 w-9 rounded-full bg-slate-700 ring-offset-card transition-colors peer-focus-visible:ring-2 peer-focus-visible:ring-offset-2 peer-disabled:opacity-60 ${ACCENTS[accent]}`}
      />
      <span className="absolute top-0.5 left-0.5 size-4 rounded-full bg-white shadow transition-transform peer-checked:translate-x-4 peer-disabled:opacity-60" />
    </label>
  );
}
