export const POPOVER_WIDTH = 288;
export const ASSUMED_POPOVER_HEIGHT = 140;
const WINDOW_MARGIN = 10;
const BUTTON_GAP = 8;

type Rect = Pick<DOMRect, "left" | "top" | "bottom" | "width">;

/** Centred under the button, or above it when it does not fit there and there is more room above. */
export function popoverPosition(button: Rect, height: number, windowWidth: number, windowHeight: number) {
  const spaceBelow = windowHeight - button.bottom;
  const above = spaceBelow < height + BUTTON_GAP + WINDOW_MARGIN && button.top > spaceBelow;
  const centred = button.left + button.width / 2 - POPOVER_WIDTH / 2;
  return {
    top: above
      ? Math.max(WINDOW_MARGIN, button.top - height - BUTTON_GAP)
      : Math.min(windowHeight - height - WINDOW_MARGIN, button.bottom + BUTTON_GAP),
    left: Math.max(WINDOW_MARGIN, Math.min(centred, windowWidth - POPOVER_WIDTH - WINDOW_MARGIN)),
  };
}
