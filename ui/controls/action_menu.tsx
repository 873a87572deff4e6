import type { ComponentChildren } from "preact";
import { useLayoutEffect, useRef } from "preact/hooks";
import type { ComboAction, Config } from "../bridge/config";
import { ACTION_CATALOG, namedCustomActions } from "../vocabulary/catalog";
import { ActionKey } from "./badges";

/** A panel that floats under its positioned parent. `className` says at which side. */
export function Menu({ className, children }: { className: string; children: ComponentChildren }) {
  const menu = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => void menu.current?.scrollIntoView({ block: "nearest" }), []);
  return (
    <div
      ref={menu}
      className={`absolute top-full z-30 mt-1.5 flex max-h-72 w-64 scroll-my-3 flex-col gap-1.5 overflow-y-auto rounded-xl border border-white/15 bg-slate-900 p-1.5 shadow-2xl shadow-black/70 ${className}`}
    >
      {children}
    </div>
  );
}

export function MenuSection({ title, children }: { title: string; children: ComponentChildren }) {
  return (
    <div role="group" aria-label={title}>
      <p className="caption px-2 py-1">{title}</p>
      {children}
    </div>
  );
}

export function MenuItem({ onClick, children }: { onClick: () => void; children: ComponentChildren }) {
  return (
    <button
      type="button"
      className="flex w-full items-center justify-between gap-2 rounded-md px-2 py-1 text-left text-xs text-slate-200 -outline-offset-2 hover:bg-white/8"
      onClick={onClick}
    >
      {children}
    </button>
  );
}

/** The menu sections that offer every action of the catalog with its key. */
export function CatalogMenuSections({ config, onPick }: { config: Config; onPick: (name: string) => void }) {
  const builtin = ACTION_CATALOG.map(({ name, field }) => ({ name, key: config.utility_keys[field] }));
  const custom = namedCustomActions(config);
  const item = ({ name, key }: ComboAction) => (
    <MenuItem onClick={() => onPick(name)}>
      <span className="truncate">{name}</span>
      <ActionKey chord={key} />
    </MenuItem>
  );
  return (
    <>
      <MenuSection title="Ações Padrão">{builtin.map(item)}</MenuSection>
      {custom.length > 0 && <MenuSection title="Ações Personalizadas">{custom.map(item)}</MenuSection>}
    </>
  );
}
