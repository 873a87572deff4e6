// Points marked on the game's window. Each is saved with the size that the window had.
import type { ClientSize, Point } from "../bridge/config";
import type { RuntimeStatus } from "../bridge/results";

export const NO_POINT: Point = { x: 0, y: 0 };
export const NO_SIZE: ClientSize = { width: 0, height: 0 };

export function hasArea({ width, height }: ClientSize): boolean {
  return width > 0 && height > 0;
}

/** The origin stands for a point that was never marked. */
export function hasMousePoint({ x, y }: Point, { width, height }: ClientSize): boolean {
  return x >= 0 && y >= 0 && x < width && y < height && (x !== 0 || y !== 0);
}

export function pointText({ x, y }: Point): string {
  return `X ${x} · Y ${y}`;
}

/** Whether the game's window is known to have another size than `saved` now. */
export function wasResized(saved: ClientSize, status: RuntimeStatus | null): boolean {
  const current = status?.client_size;
  return !!current && (current.width !== saved.width || current.height !== saved.height);
}

/** What decides whether the calibration film can be opened. */
export function filmState(status: RuntimeStatus | null): { calibrating: boolean; noWindow: boolean } {
  return {
    calibrating: status?.calibrating ?? false,
    noWindow: !status || status.target_status === "missing",
  };
}
