import type { ComponentChildren } from "preact";
import { useState } from "preact/hooks";
import { IconButton } from "./button";

interface StepListProps<Step> {
  steps: Step[];
  /** What stands between a row's number and its buttons. */
  renderStep: (step: Step, index: number) => ComponentChildren;
  renderRemove: (index: number) => ComponentChildren;
  onMove: (from: number, to: number) => void;
}

/** Numbered rows that are reordered by dragging or with their arrows. */
export function StepList<Step>({ steps, renderStep, renderRemove, onMove }: StepListProps<Step>) {
  const [dragged, setDragged] = useState<number | null>(null);
  const [target, setTarget] = useState<number | null>(null);
  if (steps.length === 0) return null;

  const endDrag = () => {
    setDragged(null);
    setTarget(null);
  };
  const dragHandlers = (index: number) => ({
    onDragStart: () => setDragged(index),
    onDragOver(event: DragEvent) {
      event.preventDefault();
      setTarget(index);
    },
    onDragLeave: () => setTarget((current) => (current === index ? null : current)),
    onDrop(event: DragEvent) {
      event.preventDefault();
      if (dragged !== null) onMove(dragged, index);
      endDrag();
    },
    onDragEnd: endDrag,
  });
  const isDropTarget = (index: number) => target === index && dragged !== null && dragged !== index;

  return (
    <ol className="flex flex-col gap-1.5">
      {steps.map((step, index) => (
        <li
          draggable
          className={`inset flex items-center gap-2 px-2 py-1.5 text-xs ${isDropTarget(index) ? "border-sky-400/70 bg-sky-500/10" : ""}`}
          {...dragHandlers(index)}
        >
          <span title="Arraste para reordenar" className="cursor-grab px-0.5 text-sm text-slate-500">
            ⠿
          </span>
          <span className="w-5 shrink-0 font-mono text-2xs text-slate-500">{index + 1}.</span>
          <div className="flex min-w-0 flex-1 flex-wrap items-center gap-2">{renderStep(step, index)}</div>
          <div className="flex">
            <IconButton
              label="Mover para cima"
              disabled={index === 0}
              onClick={() => onMove(index, index - 1)}
            >
              ↑
            </IconButton>
            <IconButton
              label="Mover para baixo"
              disabled={index === steps.length - 1}
              onClick={() => onMove(index, index + 1)}
            >
              ↓
            </IconButton>
            {renderRemove(index)}
          </div>
        </li>
      ))}
    </ol>
  );
}
