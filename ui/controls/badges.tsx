import type { ComponentChildren } from "preact";

/** Border, background and text colour of each tint. */
export const TONES = {
  slate: "border-white/10 bg-white/5 text-slate-300",
  sky: "border-sky-400/25 bg-sky-500/10 text-sky-200",
  emerald: "border-emerald-400/25 bg-emerald-500/10 text-emerald-300",
  amber: "border-amber-400/25 bg-amber-500/10 text-amber-200",
  violet: "border-violet-400/25 bg-violet-500/10 text-violet-200",
  cyan: "border-cyan-400/25 bg-cyan-500/10 text-cyan-200",
  rose: "border-rose-400/30 bg-rose-500/10 text-rose-200",
};

export type Tone = keyof typeof TONES;

export function Pill({ tone = "slate", children }: { tone?: Tone; children: ComponentChildren }) {
  return (
    <span
      className={`inline-block shrink-0 rounded-full border px-2 py-0.5 text-3xs font-semibold whitespace-nowrap ${TONES[tone]}`}
    >
      {children}
    </span>
  );
}

export function Keycap({ children }: { children: ComponentChildren }) {
  return (
    <kbd className="inline-block shrink-0 rounded border border-b-2 border-white/15 bg-slate-800 px-1.5 font-mono text-3xs font-bold whitespace-nowrap text-slate-100">
      {children}
    </kbd>
  );
}

/** An action's key, or a warning that it has none. */
export function ActionKey({ chord, missing = "sem tecla" }: { chord: string; missing?: string }) {
  return chord.trim() ? (
    <Keycap>{chord}</Keycap>
  ) : (
    <span className="shrink-0 text-3xs text-amber-300">{missing}</span>
  );
}
