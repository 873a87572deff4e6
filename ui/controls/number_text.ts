// What the text of a number input stands for.

export interface Range {
  min: number;
  max: number;
}

/** All that the host can read into a signed 32-bit field. */
export const INT32_RANGE: Range = { min: -(2 ** 31), max: 2 ** 31 - 1 };

export function clamp(value: number, { min, max }: Range): number {
  return Math.min(max, Math.max(min, value));
}

/** Null for a text that is no number yet, such as the empty one or a lone minus sign. */
export function typedInteger(text: string, toInteger = Math.trunc): number | null {
  const value = text.trim() === "" ? NaN : toInteger(Number(text));
  // Adding zero turns a negative zero into a plain one.
  return Number.isFinite(value) ? value + 0 : null;
}

/** Null outside the range, where the text may be only the beginning of a valid number. */
export function integerInRange(text: string, range: Range, toInteger = Math.trunc): number | null {
  const value = typedInteger(text, toInteger);
  return value !== null && value === clamp(value, range) ? value : null;
}

export function settledInteger(text: string, range: Range, fallback: number, toInteger = Math.trunc): number {
  return clamp(typedInteger(text, toInteger) ?? fallback, range);
}
