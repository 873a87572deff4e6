import type { Point } from "../../bridge/config";
import { clamp } from "../../controls/number_text";
import { DRAWING } from "./buttons";

const GAP_PX = 14;
const VIEW_MARGIN_PX = 6;

/** Offsets within the diagram's box. The picker opens towards the middle, away from the nearer edges. */
export function pickerPlacement(anchor: Point): Partial<Record<"left" | "right" | "top" | "bottom", string>> {
  const x = (anchor.x / DRAWING.width) * 100;
  const y = (anchor.y / DRAWING.height) * 100;
  return {
    ...(anchor.x > 390
      ? { right: `calc(${100 - x}% + ${GAP_PX}px)` }
      : { left: `calc(${x}% + ${GAP_PX}px)` }),
    ...(y > 54
      ? { bottom: `${clamp(100 - y - 14, { min: 0, max: 26 })}%` }
      : { top: `${clamp(y - 10, { min: 0, max: 30 })}%` }),
  };
}

/**
 * The picker is nearly as large as a small window, so it is nudged back where the screen would cut it off.
 * `--pointer-top` then says how far down its side the button lies.
 */
export function keepInView(picker: HTMLElement, anchor: Point): void {
  const view = picker.closest("main")?.getBoundingClientRect();
  const diagram = picker.offsetParent?.getBoundingClientRect();
  if (!view || !diagram) return;
  picker.style.translate = "";
  picker.style.maxHeight = `${view.height - 2 * VIEW_MARGIN_PX}px`;

  const box = picker.getBoundingClientRect();
  const nudge = (start: "left" | "top", end: "right" | "bottom") =>
    Math.round(
      clamp(0, {
        min: view[start] + VIEW_MARGIN_PX - box[start],
        max: view[end] - VIEW_MARGIN_PX - box[end],
      }),
    );
  const down = nudge("top", "bottom");
  const buttonY = diagram.top + (anchor.y / DRAWING.height) * diagram.height;
  picker.style.translate = `${nudge("left", "right")}px ${down}px`;
  picker.style.setProperty("--pointer-top", `${buttonY - box.top - down}px`);
}
