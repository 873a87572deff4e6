import { type ComponentChildren, createContext, createPortal } from "preact";
import { useContext, useLayoutEffect, useRef } from "preact/hooks";

/** The element under the header's description, where a screen's sub-tabs are shown. */
export const HeaderSlotContext = createContext<HTMLElement | null>(null);

export interface SubTabItem<Id extends string> {
  id: Id;
  label: string;
  /** Shown whenever it is given, 0 included. */
  badge?: string | number;
  icon?: ComponentChildren;
}

interface SubTabBarProps<Id extends string> {
  items: readonly SubTabItem<NoInfer<Id>>[];
  active: Id;
  onChange: (id: NoInfer<Id>) => void;
  inHeader?: boolean;
}

export function SubTabBar<Id extends string>({
  items,
  active,
  onChange,
  inHeader = true,
}: SubTabBarProps<Id>) {
  const headerSlot = useContext(HeaderSlotContext);
  const list = useRef<HTMLDivElement>(null);
  // A tab opens at its top, wherever the last one was scrolled to.
  useLayoutEffect(() => void document.querySelector("main")?.scrollTo(0, 0), [active]);

  const moveByKey = (event: KeyboardEvent, from: number) => {
    const target = { ArrowRight: from + 1, ArrowLeft: from - 1, Home: 0, End: -1 }[event.key];
    if (target === undefined) return;
    event.preventDefault();
    const tab = list.current?.children[(target + items.length) % items.length] as HTMLElement;
    tab.focus();
    tab.click();
  };

  const bar = (
    <div
      ref={list}
      role="tablist"
      className="flex w-fit max-w-full flex-wrap gap-0.5 rounded-xl border border-line bg-slate-950/50 p-0.5"
    >
      {items.map(({ id, label, badge, icon }, index) => (
        <button
          key={id}
          type="button"
          role="tab"
          aria-selected={id === active}
          tabIndex={id === active ? 0 : -1}
          className="group flex h-7 items-center gap-1.5 rounded-[10px] px-2.5 text-xs font-medium whitespace-nowrap text-slate-400 transition-colors hover:text-slate-100 aria-selected:bg-sky-500/20 aria-selected:text-sky-100"
          onClick={() => onChange(id)}
          onKeyDown={(event) => moveByKey(event, index)}
        >
          {icon}
          {label}
          {badge !== undefined && (
            <span className="min-w-4 rounded-full bg-white/10 px-1 text-3xs font-semibold group-aria-selected:bg-sky-400/25">
              {badge}
            </span>
          )}
        </button>
      ))}
    </div>
  );
  return inHeader && headerSlot ? createPortal(bar, headerSlot) : bar;
}
