import type { ComponentChildren } from "preact";
import { type Tone, TONES } from "./badges";
import { type Help, HelpPopover } from "./help_popover";

const CARD_LOOKS = {
  plain: "border-line bg-card/90",
  dashed: "border-dashed border-white/15 bg-card/50",
  danger: "border-rose-400/25 bg-rose-950/25",
  invalid: "border-rose-400/50 bg-card/90",
  dimmed: "border-white/4 bg-card/90 opacity-75",
};

interface CardProps {
  look?: keyof typeof CARD_LOOKS;
  className?: string;
  children: ComponentChildren;
}

/** One section of a screen. Its children are stacked with an even gap. */
export function Card({ look = "plain", className = "", children }: CardProps) {
  return (
    <section className={`flex min-w-0 flex-col gap-3 rounded-xl border p-4 ${CARD_LOOKS[look]} ${className}`}>
      {children}
    </section>
  );
}

interface Described {
  help?: Help;
  /** Stands beside the title. */
  badge?: ComponentChildren;
  hint?: ComponentChildren;
  /** The controls at the right. They drop under the text where there is no room beside it. */
  children?: ComponentChildren;
}

function Title({ help, badge, children }: Omit<Described, "hint">) {
  return (
    <div className="flex flex-wrap items-center gap-x-2 gap-y-1">
      <div className="flex min-w-0 items-center gap-2">
        {children}
        {help && <HelpPopover {...help} />}
      </div>
      {badge}
    </div>
  );
}

function Controls({ children }: { children: ComponentChildren }) {
  return children ? <div className="flex max-w-full flex-wrap items-center gap-2">{children}</div> : null;
}

export function CardHeader({ title, help, badge, hint, children }: Described & { title: ComponentChildren }) {
  return (
    <div>
      <div className="flex flex-wrap items-center justify-end gap-x-4 gap-y-2">
        <div className="min-w-0 grow">
          <Title help={help} badge={badge}>
            <h2 className="text-sm font-semibold text-white">{title}</h2>
          </Title>
        </div>
        <Controls>{children}</Controls>
      </div>
      {hint && <p className="hint mt-1">{hint}</p>}
    </div>
  );
}

interface SettingRowProps extends Described {
  label: ComponentChildren;
  /** The id of the input that the label names. */
  htmlFor?: string;
  className?: string;
}

/** A box with a setting's name and explanation at the left and its control at the right. */
export function SettingRow({ label, htmlFor, help, badge, hint, className = "", children }: SettingRowProps) {
  return (
    <div className={`inset flex flex-wrap items-center gap-x-4 gap-y-2 px-3 py-2.5 ${className}`}>
      <div className="min-w-0 flex-1 basis-52">
        <Title help={help} badge={badge}>
          <FieldLabel htmlFor={htmlFor}>{label}</FieldLabel>
        </Title>
        {hint && <p className="hint mt-0.5">{hint}</p>}
      </div>
      <Controls>{children}</Controls>
    </div>
  );
}

/** An input's label with its help button. */
export function FieldLabel({
  htmlFor,
  help,
  children,
}: {
  htmlFor?: string;
  help?: Help;
  children: ComponentChildren;
}) {
  return (
    <div className="flex min-w-0 items-center gap-2">
      <label htmlFor={htmlFor} className="text-xs font-semibold text-slate-200">
        {children}
      </label>
      {help && <HelpPopover {...help} />}
    </div>
  );
}

interface CalloutProps {
  tone?: Tone;
  /** Buttons at the right. */
  actions?: ComponentChildren;
  children: ComponentChildren;
}

/** A tinted remark. In slate it is the strip that points to other screens. */
export function Callout({ tone = "slate", actions, children }: CalloutProps) {
  return (
    <div
      className={`flex flex-wrap items-center justify-between gap-x-4 gap-y-2 rounded-lg border px-3 py-2 text-2xs ${TONES[tone]}`}
    >
      <p className="min-w-0 flex-1 basis-64">{children}</p>
      {actions && <div className="flex flex-wrap gap-2">{actions}</div>}
    </div>
  );
}

/** Stands in for a list that has no entries. */
export function EmptyNote({ children }: { children: ComponentChildren }) {
  return (
    <p className="hint rounded-lg border border-dashed border-white/12 px-3 py-4 text-center">{children}</p>
  );
}

/** Says what is wrong with the input above it. */
export function ErrorLine({ children }: { children: ComponentChildren }) {
  return children ? (
    <p role="alert" className="text-2xs text-rose-300">
      {children}
    </p>
  ) : null;
}

/** One figure under its caption. */
export function ValueTile({
  label,
  help,
  children,
}: {
  label: string;
  help?: Help;
  children: ComponentChildren;
}) {
  return (
    <div
      role="group"
      aria-label={label}
      className="inset flex min-w-0 flex-col justify-between gap-1 px-3 py-2"
    >
      <div className="flex min-h-4 items-center gap-1.5">
        <span className="caption">{label}</span>
        {help && <HelpPopover {...help} />}
      </div>
      <div className="flex items-center gap-2 text-xs font-semibold text-slate-100 tabular-nums">
        {children}
      </div>
    </div>
  );
}
