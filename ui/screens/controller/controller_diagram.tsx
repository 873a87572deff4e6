import type { ComponentChildren } from "preact";
import type { ControllerButton, MoveDirection, Point } from "../../bridge/config";
import { deflection } from "../../vocabulary/stick";
import { hotspotGlyph } from "./action_looks";
import artwork from "./base-black.svg";
import { BUTTONS, DRAWING, type Stick, STICKS } from "./buttons";
import { Badge, Caption, type Diagram, Hotspot } from "./hotspot";

const ARTWORK_FILTER = "brightness(1.85) contrast(1.06) drop-shadow(0px 12px 22px rgba(0, 0, 0, 0.72))";

interface Key {
  button: ControllerButton;
  box: { x: number; y: number; width: number; height: number };
  caption: string;
  badge: Point;
}

const SHOULDERS: Key[] = [
  { button: "LT", box: { x: 154, y: 8, width: 82, height: 102 }, caption: "LT", badge: { x: 195, y: 22 } },
  { button: "RT", box: { x: 514, y: 8, width: 82, height: 102 }, caption: "RT", badge: { x: 555, y: 22 } },
  { button: "LB", box: { x: 118, y: 130, width: 150, height: 50 }, caption: "LB", badge: { x: 193, y: 120 } },
  { button: "RB", box: { x: 482, y: 130, width: 150, height: 50 }, caption: "RB", badge: { x: 557, y: 120 } },
];

// prettier-ignore
const DPAD: Key[] = [
  { button: "DpadUp", box: { x: 261, y: 348, width: 34, height: 38 }, caption: "▲", badge: { x: 278, y: 334 } },
  { button: "DpadDown", box: { x: 261, y: 416, width: 34, height: 38 }, caption: "▼", badge: { x: 278, y: 469 } },
  { button: "DpadLeft", box: { x: 224, y: 384, width: 38, height: 34 }, caption: "◀", badge: { x: 194, y: 401 } },
  { button: "DpadRight", box: { x: 294, y: 384, width: 38, height: 34 }, caption: "▶", badge: { x: 362, y: 401 } },
];

const KEY_LOOKS = {
  shoulder: { cornerRadius: 14, drop: 5, size: 15, weight: 800, colour: "#f1f5f9" },
  dpad: { cornerRadius: 6, drop: 4, size: 11, weight: 700, colour: "#cbd5e1" },
};

const FACE_BUTTONS = [
  { button: "Y", letter: "#facc15", ring: "#eab308", badgeOffset: -35 },
  { button: "X", letter: "#60a5fa", ring: "#3b82f6", badgeOffset: -33 },
  { button: "B", letter: "#f87171", ring: "#ef4444", badgeOffset: -33 },
  { button: "A", letter: "#4ade80", ring: "#22c55e", badgeOffset: 36 },
] as const;

/** `angle` is the sector's middle, in degrees clockwise from the right. */
const SECTORS: { direction: MoveDirection; angle: number; arrow: string }[] = [
  { direction: "up", angle: -90, arrow: "▲" },
  { direction: "right", angle: 0, arrow: "▶" },
  { direction: "down", angle: 90, arrow: "▼" },
  { direction: "left", angle: 180, arrow: "◀" },
];

const SECTOR_HALF_ANGLE = 41;
const STICK_DOT_TRAVEL = 14;

/** `children` float over the drawing, placed in shares of its box. */
export function ControllerDiagram({ diagram, children }: { diagram: Diagram; children: ComponentChildren }) {
  return (
    <div className="relative mx-auto w-full max-w-[385px] select-none">
      <img
        src={artwork}
        alt=""
        className="pointer-events-none absolute inset-0 size-full"
        style={{ filter: ARTWORK_FILTER }}
      />
      <svg
        role="group"
        aria-label="Controle Xbox One interativo com 5 zonas por analógico"
        viewBox={`0 0 ${DRAWING.width} ${DRAWING.height}`}
        className="relative block w-full"
      >
        <TriggerPressure x={156} value={diagram.pad?.lt} />
        <TriggerPressure x={516} value={diagram.pad?.rt} />
        {SHOULDERS.map((key) => (
          <RectangularKey diagram={diagram} look="shoulder" {...key} />
        ))}
        <MenuButton diagram={diagram} button="Back" />
        <MenuButton diagram={diagram} button="Start" />
        {STICKS.map((stick) => (
          <StickZones diagram={diagram} stick={stick} />
        ))}
        {DPAD.map((key) => (
          <RectangularKey diagram={diagram} look="dpad" {...key} />
        ))}
        {FACE_BUTTONS.map((face) => (
          <FaceButton diagram={diagram} {...face} />
        ))}
      </svg>
      {children}
    </div>
  );
}

function TriggerPressure({ x, value = 0 }: { x: number; value?: number }) {
  const pressure = Math.min(1, value / 255);
  if (pressure <= 0.05) return null;
  return (
    <rect
      x={x}
      y={10 + 100 * (1 - pressure)}
      width="78"
      height={100 * pressure}
      rx="12"
      fill="rgba(34, 197, 94, 0.45)"
    />
  );
}

function RectangularKey({
  diagram,
  button,
  box,
  caption,
  badge,
  look,
}: Key & { diagram: Diagram; look: keyof typeof KEY_LOOKS }) {
  const { cornerRadius, ...text } = KEY_LOOKS[look];
  return (
    <>
      <Hotspot diagram={diagram} button={button}>
        <rect {...box} rx={cornerRadius} />
      </Hotspot>
      <Caption at={{ x: box.x + box.width / 2, y: box.y + box.height / 2 }} {...text}>
        {caption}
      </Caption>
      <Badge diagram={diagram} button={button} at={badge} />
    </>
  );
}

function MenuButton({ diagram, button }: { diagram: Diagram; button: "Back" | "Start" }) {
  const { anchor } = BUTTONS[button];
  return (
    <>
      <Hotspot diagram={diagram} button={button}>
        <circle cx={anchor.x} cy={anchor.y} r="19" />
      </Hotspot>
      <Caption at={anchor} drop={31} size={11} weight={700} colour="#94a3b8">
        {button}
      </Caption>
      <Badge diagram={diagram} button={button} at={{ x: anchor.x, y: anchor.y - 28 }} />
    </>
  );
}

function annularSectorPath(centre: Point, inner: number, outer: number, from: number, to: number): string {
  const point = (radius: number, degrees: number) => {
    const angle = (degrees * Math.PI) / 180;
    return `${(centre.x + radius * Math.cos(angle)).toFixed(2)} ${(centre.y + radius * Math.sin(angle)).toFixed(2)}`;
  };
  return [
    `M ${point(outer, from)}`,
    `A ${outer} ${outer} 0 0 1 ${point(outer, to)}`,
    `L ${point(inner, to)}`,
    `A ${inner} ${inner} 0 0 0 ${point(inner, from)} Z`,
  ].join(" ");
}

function StickZones({ diagram, stick }: { diagram: Diagram; stick: Stick }) {
  const { pad, actions, config } = diagram;
  const { anchor: centre, short } = BUTTONS[stick.click];
  const glyphOf = (button: ControllerButton) => actions[button] && hotspotGlyph(actions[button], config);

  return (
    <>
      {SECTORS.map(({ direction, angle, arrow }) => {
        const button = stick.directions[direction];
        const glyph = glyphOf(button);
        return (
          <>
            <Hotspot diagram={diagram} button={button}>
              <path
                d={annularSectorPath(centre, 24, 55, angle - SECTOR_HALF_ANGLE, angle + SECTOR_HALF_ANGLE)}
              />
            </Hotspot>
            <Caption
              at={BUTTONS[button].anchor}
              drop={4.5}
              size={glyph ? 12.5 : 9.5}
              colour={glyph ? "#f8fafc" : "#64748b"}
            >
              {glyph ?? arrow}
            </Caption>
          </>
        );
      })}
      <Hotspot diagram={diagram} button={stick.click}>
        <circle cx={centre.x} cy={centre.y} r="22" />
      </Hotspot>
      <circle
        cx={centre.x + deflection(pad?.[stick.xAxis]) * STICK_DOT_TRAVEL}
        cy={centre.y - deflection(pad?.[stick.yAxis]) * STICK_DOT_TRAVEL}
        r="5.5"
        opacity="0.85"
        fill={pad?.pressed_buttons.includes(stick.click) ? "#4ade80" : "#38bdf8"}
        className="pointer-events-none"
      />
      <Caption at={centre} drop={3.5} size={10.5} colour="#f8fafc" outline="#080c15">
        {glyphOf(stick.click) ?? short}
      </Caption>
    </>
  );
}

function FaceButton({
  diagram,
  button,
  letter,
  ring,
  badgeOffset,
}: (typeof FACE_BUTTONS)[number] & { diagram: Diagram }) {
  const { anchor } = BUTTONS[button];
  const active =
    diagram.pad?.pressed_buttons.includes(button) || diagram.selected === button || button in diagram.actions;
  return (
    <>
      <Hotspot diagram={diagram} button={button}>
        <circle cx={anchor.x} cy={anchor.y} r="25" {...(!active && { stroke: ring, "stroke-width": 2 })} />
      </Hotspot>
      <Caption at={anchor} drop={6} size={18} colour={active ? "#ffffff" : letter}>
        {button}
      </Caption>
      <Badge diagram={diagram} button={button} at={{ x: anchor.x, y: anchor.y + badgeOffset }} />
    </>
  );
}
