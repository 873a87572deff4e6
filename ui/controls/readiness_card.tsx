import type { ModeReadiness } from "../bridge/results";
import { Button } from "./button";

interface ReadinessCardProps {
  title: string;
  readiness: ModeReadiness;
  actionLabel?: string;
  onAction?: () => void;
}

/** What a mode still lacks. Draws nothing for a mode that is ready. */
export function ReadinessCard({ title, readiness, actionLabel, onAction }: ReadinessCardProps) {
  if (readiness.ready) return null;
  return (
    <section className="rounded-xl border border-amber-400/25 bg-amber-500/8 p-3">
      <div className="flex items-center gap-2">
        <span
          aria-hidden="true"
          className="grid size-5 shrink-0 place-items-center rounded-full bg-amber-400 text-xs font-bold text-slate-950"
        >
          !
        </span>
        <h2 className="min-w-0 flex-1 text-xs font-semibold text-amber-100">{title}</h2>
        {actionLabel && onAction && (
          <Button variant="warning" size="small" onClick={onAction}>
            {actionLabel}
          </Button>
        )}
      </div>
      {readiness.issues.length > 0 && (
        <ul className="mt-2 list-disc space-y-1 pl-7 text-2xs text-amber-100/80">
          {readiness.issues.map((issue) => (
            <li>{issue.detail}</li>
          ))}
        </ul>
      )}
    </section>
  );
}
