// The pieces that the controller diagram is drawn from.
import type { ComponentChildren } from "preact";
import type { ButtonBindings, Config, ControllerButton, Point } from "../../bridge/config";
import type { LiveGamepadState } from "../../bridge/results";
import { stickDirections } from "../../vocabulary/stick";
import {
  actionFamily,
  actionLabel,
  BADGE_COLOURS,
  badgeText,
  HOTSPOT_PAINTS,
  type Paint,
} from "./action_looks";
import { BUTTONS, MOVE_DIRECTIONS, STICKS } from "./buttons";

export interface Diagram {
  config: Config;
  /** What each button does in the shown mode. */
  actions: ButtonBindings;
  selected: ControllerButton | null;
  pad: LiveGamepadState | null;
  /** `opener` is the hotspot when it was worked from the keyboard. */
  onToggle: (button: ControllerButton, opener?: SVGElement) => void;
}

interface ButtonProps {
  diagram: Diagram;
  button: ControllerButton;
}

export function pressedInputs(pad: LiveGamepadState | null, deadZone: number): ControllerButton[] {
  if (!pad?.connected) return [];
  const tilted = STICKS.flatMap(({ directions, xAxis, yAxis }) => {
    const held = stickDirections(pad[xAxis], pad[yAxis], deadZone);
    return MOVE_DIRECTIONS.filter((direction) => held[direction]).map((direction) => directions[direction]);
  });
  return [...pad.pressed_buttons, ...tilted];
}

export function hotspotStyle({ config, actions, selected, pad }: Diagram, button: ControllerButton): Paint {
  if (pressedInputs(pad, config.general.deadzone_move).includes(button)) return HOTSPOT_PAINTS.pressed;
  if (button === selected) return HOTSPOT_PAINTS.selected;
  const action = actions[button];
  return HOTSPOT_PAINTS[action ? actionFamily(action) : "idle"];
}

/** Makes the shapes inside it one button, and gives them the colours of its state. */
export function Hotspot({ diagram, button, children }: ButtonProps & { children: ComponentChildren }) {
  const action = diagram.actions[button];
  const name = BUTTONS[button].label;
  const does = action ? actionLabel(action, diagram.config) : "Sem ação";

  return (
    <g
      role="button"
      tabindex={0}
      aria-label={`${name} · ${does}`}
      aria-expanded={button === diagram.selected}
      data-gamepad-hotspot="true"
      className="cursor-pointer not-focus-visible:outline-none hover:brightness-140"
      {...hotspotStyle(diagram, button)}
      onClick={() => diagram.onToggle(button)}
      onKeyDown={(event) => {
        if (event.key !== "Enter" && event.key !== " ") return;
        event.preventDefault();
        diagram.onToggle(button, event.currentTarget);
      }}
    >
      <title>{`${name} — ${does}`}</title>
      {children}
    </g>
  );
}

interface CaptionProps {
  at: Point;
  /** How far below `at` the baseline lies. */
  drop: number;
  size: number;
  weight?: number;
  colour: string;
  outline?: string;
  children: string;
}

export function Caption({ at, drop, size, weight = 800, colour, outline = "none", children }: CaptionProps) {
  return (
    <text
      x={at.x}
      y={at.y + drop}
      font-size={size}
      font-weight={weight}
      text-anchor="middle"
      fill={colour}
      stroke={outline}
      stroke-width="3"
      className="pointer-events-none [paint-order:stroke]"
    >
      {children}
    </text>
  );
}

/** Names the action of a bound button. */
export function Badge({ diagram, button, at }: ButtonProps & { at: Point }) {
  const action = diagram.actions[button];
  if (!action) return null;
  const text = badgeText(action, diagram.config);
  const colours = BADGE_COLOURS[actionFamily(action)];
  const width = Math.max(44, [...text].length * 7.4 + 14);

  return (
    <g className="pointer-events-none">
      <rect
        x={at.x - width / 2}
        y={at.y - 10}
        width={width}
        height="20"
        rx="10"
        fill={colours.background}
        stroke={colours.border}
        stroke-width="1.4"
      />
      <Caption at={at} drop={4} size={11} weight={700} colour={colours.text}>
        {text}
      </Caption>
    </g>
  );
}
