// Line icons on a 20 by 20 grid. A stroke of almost no length is a dot.

const CIRCULAR_ARROW = "M16.5 10a6.5 6.5 0 1 1-2.1-4.8M15 2v3.6h-3.6M9.5 10a.5.5 0 1 0 1 0 .5.5 0 1 0-1 0";

const NAV_PATHS = {
  account: "M7 6.5a3 3 0 1 0 6 0 3 3 0 1 0-6 0M4 17c.5-3 3-4.5 6-4.5s5.5 1.5 6 4.5",
  general:
    "M4.5 3.5h11a2 2 0 0 1 2 2v6a2 2 0 0 1-2 2h-11a2 2 0 0 1-2-2v-6a2 2 0 0 1 2-2M10 13.5v3M6.5 16.5h7",
  commands:
    "M4 4.5h12a2 2 0 0 1 2 2v7a2 2 0 0 1-2 2H4a2 2 0 0 1-2-2v-7a2 2 0 0 1 2-2M5.7 8.2h.6M9.7 8.2h.6M13.7 8.2h.6M6.5 12h7",
  gamepad: "M6 5h8a5 5 0 0 1 0 10H6A5 5 0 0 1 6 5M4.8 10h3.4M6.5 8.3v3.4M12.5 11.1h.1M14.8 8.9h.1",
  base_actions:
    "M4.5 10a5.5 5.5 0 1 0 11 0 5.5 5.5 0 1 0-11 0M10 1.5v3M10 15.5v3M1.5 10h3M15.5 10h3M9.5 10a.5.5 0 1 0 1 0 .5.5 0 1 0-1 0",
  normal: "M11 2 4 11.5h5.5L9 18l7-9.5h-5.5Z",
  rotation_222: CIRCULAR_ARROW,
  rotation_15: CIRCULAR_ARROW,
  advanced: "M3 5h14M3 10h14M3 15h14M7 3.2v3.6M13.5 8.2v3.6M9 13.2v3.6",
};

const CHEVRON_PATHS = { left: "m12.5 5-5 5 5 5", right: "m7.5 5 5 5-5 5" };

export type NavIconKind = keyof typeof NAV_PATHS;

function LineIcon({ path, className = "" }: { path: string; className?: string }) {
  return (
    <svg
      viewBox="0 0 20 20"
      className={`size-4 shrink-0 fill-none stroke-current ${className}`}
      stroke-width="1.7"
      stroke-linecap="round"
      stroke-linejoin="round"
      aria-hidden="true"
    >
      <path d={path} />
    </svg>
  );
}

export function NavIcon({ kind }: { kind: NavIconKind }) {
  return <LineIcon path={NAV_PATHS[kind]} />;
}

export function Chevron({ direction, className }: { direction: "left" | "right"; className?: string }) {
  return <LineIcon path={CHEVRON_PATHS[direction]} className={className} />;
}

export function BrandMark({ className = "" }: { className?: string }) {
  return (
    <svg viewBox="0 0 24 24" className={`size-5 ${className}`} aria-hidden="true">
      <path
        d="M17 6.3a7.6 7.6 0 1 0 0 11.4"
        className="fill-none stroke-current"
        stroke-width="2.4"
        stroke-linecap="round"
      />
      <circle cx="19" cy="12" r="2.3" className="fill-current" />
    </svg>
  );
}
