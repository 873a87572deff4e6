export function percentile(values: number[], percent: number): number {
  return values.toSorted((a, b) => a - b)[Math.floor((values.length * percent) / 100)]!;
}

export function median(values: number[]): number {
  return percentile(values, 50);
}

/** One line of the table that scripts/bench prints. The floor is what a bare program gets in the same run. */
export function report(name: string, figure: string, floor = "", goal = ""): void {
  console.log([name, figure, floor, goal].join("\t"));
}

export function reportRatio(name: string, ms: number, floorMs: number, goal: string): void {
  report(name, `${ms.toFixed(2)} ms (${(ms / floorMs).toFixed(2)}x)`, `${floorMs.toFixed(2)} ms`, goal);
}
