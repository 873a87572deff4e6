export function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

export function deepEqual(a: unknown, b: unknown): boolean {
  if (a === b) return true;
  if (Array.isArray(a) && Array.isArray(b)) {
    return a.length === b.length && a.every((element, index) => deepEqual(element, b[index]));
  }
  if (isPlainObject(a) && isPlainObject(b)) {
    const keys = Object.keys(a);
    return (
      keys.length === Object.keys(b).length &&
      keys.every((key) => Object.hasOwn(b, key) && deepEqual(a[key], b[key]))
    );
  }
  return false;
}

/** Lays the edits that lead from `base` to `mine` over `theirs`. Lists are not merged: an edited one wins whole. */
export function threeWayMerge<T>(base: T, mine: T, theirs: T): T {
  if (deepEqual(base, mine)) return theirs;
  if (!isPlainObject(base) || !isPlainObject(mine) || !isPlainObject(theirs)) return mine;

  const merged: Record<string, unknown> = { ...theirs };
  for (const key of Object.keys(base)) {
    if (!Object.hasOwn(mine, key)) delete merged[key];
  }
  for (const [key, value] of Object.entries(mine)) {
    if (!deepEqual(value, base[key])) merged[key] = threeWayMerge(base[key], value, theirs[key]);
  }
  return merged as T;
}
