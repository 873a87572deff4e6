import type { MoveDirection } from "../bridge/config";
import { clamp } from "../controls/number_text";

export const STICK_MAX = 32767;

export type DirectionSet = Record<MoveDirection, boolean>;

export const NO_DIRECTION: DirectionSet = { up: false, down: false, left: false, right: false };

/** Where a stick points. An axis counts while it is more than half the other one; positive y is up. */
export function stickDirections(x: number, y: number, deadZone: number): DirectionSet {
  if (x * x + y * y <= Math.max(0, deadZone) ** 2) return NO_DIRECTION;
  const horizontal = 2 * Math.abs(x) > Math.abs(y);
  const vertical = 2 * Math.abs(y) > Math.abs(x);
  return {
    up: vertical && y > 0,
    down: vertical && y < 0,
    left: horizontal && x < 0,
    right: horizontal && x > 0,
  };
}

/** From -1 to 1. */
export function deflection(axis = 0): number {
  return clamp(axis / STICK_MAX, { min: -1, max: 1 });
}
