import { useId } from "preact/hooks";

interface SegmentedChoiceProps<Id extends string> {
  ariaLabel: string;
  options: readonly { id: NoInfer<Id>; label: string }[];
  value: Id;
  onChange: (id: NoInfer<Id>) => void;
}

/** A row of exclusive buttons. They are radio inputs underneath, which brings the arrow keys with it. */
export function SegmentedChoice<Id extends string>({
  ariaLabel,
  options,
  value,
  onChange,
}: SegmentedChoiceProps<Id>) {
  const name = useId();
  return (
    <div
      role="radiogroup"
      aria-label={ariaLabel}
      className="flex w-fit max-w-full flex-wrap gap-0.5 rounded-lg border border-line bg-slate-950/60 p-0.5"
    >
      {options.map(({ id, label }) => (
        <label className="relative flex h-6 items-center rounded-md px-2 text-2xs font-semibold whitespace-nowrap text-slate-400 transition-colors hover:text-slate-100 has-checked:bg-sky-500/20 has-checked:text-sky-100">
          <input
            type="radio"
            name={name}
            className="absolute inset-0 size-full cursor-pointer appearance-none rounded-md"
            checked={id === value}
            onChange={() => onChange(id)}
          />
          {label}
        </label>
      ))}
    </div>
  );
}
