// The controller's inputs, and where they lie on the drawing.
import type { ControllerButton, MoveDirection, Point } from "../../bridge/config";

export const DRAWING = { width: 750, height: 630.455 };

interface ButtonFacts {
  label: string;
  short: string;
  /** Its centre, at which the action picker points. */
  anchor: Point;
}

function button(label: string, short: string, x: number, y: number): ButtonFacts {
  return { label, short, anchor: { x, y } };
}

export const BUTTONS: Record<ControllerButton, ButtonFacts> = {
  LT: button("Gatilho Esquerdo (LT)", "LT", 195, 60),
  RT: button("Gatilho Direito (RT)", "RT", 555, 60),
  LB: button("Ombro Esquerdo (LB)", "LB", 193, 155),
  RB: button("Ombro Direito (RB)", "RB", 557, 155),
  Back: button("Botão View (Back)", "Back", 322, 280),
  Start: button("Botão Menu (Start)", "Start", 430, 280),
  A: button("Botão A", "A", 566.5, 329.5),
  B: button("Botão B", "B", 616.5, 279.5),
  X: button("Botão X", "X", 516.5, 279.5),
  Y: button("Botão Y", "Y", 566.5, 228.5),
  LS: button("Analógico Esq. · Centro (L3)", "L3", 185.5, 280.5),
  RS: button("Analógico Dir. · Centro (R3)", "R3", 473.5, 393.5),
  LeftStickUp: button("Analógico Esq. · Cima (↑)", "LS ↑", 185.5, 240.5),
  LeftStickDown: button("Analógico Esq. · Baixo (↓)", "LS ↓", 185.5, 320.5),
  LeftStickLeft: button("Analógico Esq. · Esquerda (←)", "LS ←", 145.5, 280.5),
  LeftStickRight: button("Analógico Esq. · Direita (→)", "LS →", 225.5, 280.5),
  RightStickUp: button("Analógico Dir. · Cima (↑)", "RS ↑", 473.5, 353.5),
  RightStickDown: button("Analógico Dir. · Baixo (↓)", "RS ↓", 473.5, 433.5),
  RightStickLeft: button("Analógico Dir. · Esquerda (←)", "RS ←", 433.5, 393.5),
  RightStickRight: button("Analógico Dir. · Direita (→)", "RS →", 513.5, 393.5),
  DpadUp: button("D-Pad · Cima (↑)", "D-Pad ↑", 278, 367),
  DpadDown: button("D-Pad · Baixo (↓)", "D-Pad ↓", 278, 435),
  DpadLeft: button("D-Pad · Esquerda (←)", "D-Pad ←", 243, 401),
  DpadRight: button("D-Pad · Direita (→)", "D-Pad →", 313, 401),
};

export const MOVE_DIRECTIONS: MoveDirection[] = ["up", "down", "left", "right"];

export interface Stick {
  click: ControllerButton;
  directions: Record<MoveDirection, ControllerButton>;
  xAxis: "lx" | "rx";
  yAxis: "ly" | "ry";
}

export const LEFT_STICK: Stick = {
  click: "LS",
  directions: { up: "LeftStickUp", down: "LeftStickDown", left: "LeftStickLeft", right: "LeftStickRight" },
  xAxis: "lx",
  yAxis: "ly",
};

export const RIGHT_STICK: Stick = {
  click: "RS",
  directions: {
    up: "RightStickUp",
    down: "RightStickDown",
    left: "RightStickLeft",
    right: "RightStickRight",
  },
  xAxis: "rx",
  yAxis: "ry",
};

export const STICKS = [LEFT_STICK, RIGHT_STICK];
