import { useLayoutEffect, useState } from "preact/hooks";

/** A value that event handlers read at once and components follow. */
export class Cell<T> {
  private readonly listeners = new Set<() => void>();

  constructor(private current: T) {}

  get value(): T {
    return this.current;
  }

  readonly set = (value: T): void => {
    if (value === this.current) return;
    this.current = value;
    for (const listener of this.listeners) listener();
  };

  /** Returns the operation that stops following. */
  follow(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }
}

export function useCell<T>(cell: Cell<T>): T {
  const [, setRendered] = useState(cell.value);
  useLayoutEffect(() => cell.follow(() => setRendered(cell.value)), [cell]);
  return cell.value;
}
