import type { LiveGamepadState } from "../../bridge/results";
import { deflection, stickDirections } from "../../vocabulary/stick";

/** The share of the dead zone under which the engine lets go of a direction. */
export const RELEASE_RATIO = 0.8;

const RADIUS = 38;
const DOT_TRAVEL = 32;
const DIAGONAL_EDGE = Math.atan(0.5);

/** Where a straight direction turns into a diagonal, in radians. */
const DIAGONAL_SECTOR_ANGLES = [0, 1, 2, 3].flatMap((quarter) => [
  (quarter * Math.PI) / 2 + DIAGONAL_EDGE,
  ((quarter + 1) * Math.PI) / 2 - DIAGONAL_EDGE,
]);

/** The left stick from above, with the rings at which a direction starts and ends. */
export function StickPicture({ deadZone, pad }: { deadZone: number; pad: LiveGamepadState | null }) {
  const ring = deflection(deadZone) * RADIUS;
  const moving = pad?.connected && Object.values(stickDirections(pad.lx, pad.ly, deadZone)).includes(true);

  return (
    <svg viewBox="-55 -55 110 110" className="size-24 shrink-0" aria-hidden="true">
      <circle r={RADIUS} fill="rgba(15, 23, 42, 0.8)" stroke="rgba(148, 163, 184, 0.25)" stroke-width="1.5" />
      <path d={`M0 ${-RADIUS}V${RADIUS}M${-RADIUS} 0H${RADIUS}`} stroke="rgba(148, 163, 184, 0.12)" />
      {DIAGONAL_SECTOR_ANGLES.map((angle) => (
        <line
          x1={ring * Math.cos(angle)}
          y1={-ring * Math.sin(angle)}
          x2={RADIUS * Math.cos(angle)}
          y2={-RADIUS * Math.sin(angle)}
          stroke="rgba(148, 163, 184, 0.24)"
          stroke-width="0.9"
        />
      ))}
      <circle
        r={ring}
        fill="rgba(56, 189, 248, 0.08)"
        stroke="#38bdf8"
        stroke-width="1.5"
        stroke-dasharray="4 3"
      />
      <circle
        r={ring * RELEASE_RATIO}
        fill="none"
        stroke="#34d399"
        stroke-width="1.2"
        stroke-dasharray="3 3"
      />
      <circle
        r="6"
        cx={deflection(pad?.lx) * DOT_TRAVEL}
        cy={-deflection(pad?.ly) * DOT_TRAVEL}
        fill={moving ? "#4ade80" : "#38bdf8"}
        stroke={moving ? "#dcfce7" : "#e0f2fe"}
        stroke-width="1.5"
      />
    </svg>
  );
}
