// Keys injected by scan code reach a window under Wine without a virtual key, so they are named from it.
const rows: [first: number, names: string][] = [
  [0x01, "Escape 1 2 3 4 5 6 7 8 9 0 - = Backspace Tab Q W E R T Y U I O P [ ] Enter Ctrl"],
  [0x1e, "A S D F G H J K L ; ' ` Shift \\ Z X C V B N M , . / Shift Numpad* Alt Space CapsLock"],
  [0x3b, "F1 F2 F3 F4 F5 F6 F7 F8 F9 F10"],
  [0x57, "F11 F12"],
  [0xe047, "Home Up PageUp"],
  [0xe04b, "Left"],
  [0xe04d, "Right"],
  [0xe04f, "End Down PageDown Insert Delete"],
];

const names = new Map(
  rows.flatMap(([first, row]) => row.split(" ").map((name, i) => [first + i, name] as const)),
);

export function keyName(scan: number): string {
  return names.get(scan) ?? `scan ${scan.toString(16)}`;
}
