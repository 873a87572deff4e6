import type { ButtonHTMLAttributes, ComponentChildren } from "preact";

const VARIANTS = {
  neutral: "border-white/10 bg-white/5 text-slate-200 enabled:hover:bg-white/10",
  accent: "border-sky-400/30 bg-sky-500/15 text-sky-200 enabled:hover:bg-sky-500/25",
  warning: "border-amber-400/30 bg-amber-500/15 text-amber-200 enabled:hover:bg-amber-500/25",
  danger: "border-rose-400/30 bg-rose-500/10 text-rose-200 enabled:hover:bg-rose-500/20",
  dashed:
    "border-dashed border-white/20 text-slate-300 enabled:hover:border-sky-400/50 enabled:hover:text-sky-200",
  primary:
    "border-sky-300/40 bg-linear-to-r from-sky-500 to-cyan-400 text-slate-950 shadow-md shadow-sky-500/20 enabled:hover:brightness-110",
  filledWarning: "border-transparent bg-amber-400 text-slate-950 enabled:hover:bg-amber-300",
  filledDanger: "border-transparent bg-rose-600 text-white enabled:hover:bg-rose-500",
};

const SIZES = { normal: "min-h-8 px-3 text-xs", small: "min-h-6.5 px-2 text-2xs" };

type ButtonProps = Omit<ButtonHTMLAttributes<HTMLButtonElement>, "className" | "size"> & {
  variant?: keyof typeof VARIANTS;
  size?: keyof typeof SIZES;
  className?: string;
};

export function Button({ variant = "neutral", size = "normal", className = "", ...button }: ButtonProps) {
  return (
    <button
      type="button"
      className={`inline-flex shrink-0 items-center justify-center gap-1.5 rounded-lg border font-semibold transition disabled:opacity-45 ${VARIANTS[variant]} ${SIZES[size]} ${className}`}
      {...button}
    />
  );
}

interface IconButtonProps {
  /** The accessible name, and the tooltip unless `title` is given. */
  label: string;
  title?: string;
  disabled?: boolean;
  destructive?: boolean;
  onClick: () => void;
  children: ComponentChildren;
}

export function IconButton({ label, title = label, destructive = false, ...button }: IconButtonProps) {
  const hover = destructive
    ? "enabled:hover:bg-rose-500/15 enabled:hover:text-rose-300"
    : "enabled:hover:bg-white/10 enabled:hover:text-white";
  return (
    <button
      type="button"
      aria-label={label}
      title={title}
      className={`grid size-6.5 shrink-0 place-items-center rounded-md text-sm leading-none text-slate-400 transition-colors disabled:opacity-30 ${hover}`}
      {...button}
    />
  );
}

/** The "×" that clears a key or removes a row. */
export function RemoveButton(props: Omit<IconButtonProps, "children" | "destructive">) {
  return (
    <IconButton destructive {...props}>
      ×
    </IconButton>
  );
}
