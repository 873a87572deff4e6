import type { RefObject } from "preact";
import { useLayoutEffect, useRef } from "preact/hooks";

type WindowHandlers = { [Type in keyof WindowEventMap]?: (event: WindowEventMap[Type]) => void };

/** While `active`, hears these events anywhere in the page, ahead of the elements that they are meant for. */
export function useWindowEvents(active: boolean, handlers: WindowHandlers): void {
  const latest = useRef(handlers);
  latest.current = handlers;

  useLayoutEffect(() => {
    if (!active) return;
    const removal = new AbortController();
    const forward = (event: Event) => latest.current[event.type as keyof WindowEventMap]?.(event as never);
    for (const type of Object.keys(handlers)) {
      window.addEventListener(type, forward, { capture: true, signal: removal.signal });
    }
    return () => removal.abort();
  }, [active]);
}

export type ElementRef = RefObject<Element | null>;

export function isOutside(event: Event, ...elements: ElementRef[]): boolean {
  return !elements.some((element) => element.current?.contains(event.target as Node));
}

/** While `open`, Escape or a mouse press outside all of `elements` calls `onDismiss`. */
export function useDismiss(open: boolean, elements: ElementRef[], onDismiss: () => void): void {
  useWindowEvents(open, {
    keydown: (event) => event.key === "Escape" && onDismiss(),
    mousedown: (event) => isOutside(event, ...elements) && onDismiss(),
  });
}
