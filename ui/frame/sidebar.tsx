import { useLayoutEffect, useState } from "preact/hooks";
import type { UpdateChannel } from "../bridge/config";
import { useHasPendingUpdate } from "../bridge/pending_update";
import type { AppInfo } from "../bridge/results";
import { IconButton } from "../controls/button";
import { versionDisplay } from "../vocabulary/version";
import { BrandMark, Chevron, NavIcon } from "./icons";
import type { ScreenId } from "./route";
import { NAV_ITEMS, SCREEN_IDS } from "./screen_list";

/** The user's choice lasts until the window next crosses the width at which the sidebar folds by itself. */
function useCollapsed() {
  const [narrowWindow] = useState(() => matchMedia("(max-width: 859px)"));
  const [collapsed, setCollapsed] = useState(narrowWindow.matches);
  useLayoutEffect(() => {
    const follow = () => setCollapsed(narrowWindow.matches);
    narrowWindow.addEventListener("change", follow);
    return () => narrowWindow.removeEventListener("change", follow);
  }, []);
  return [collapsed, setCollapsed] as const;
}

interface SidebarProps {
  active: ScreenId;
  channel: UpdateChannel;
  appInfo: AppInfo | null;
  onSelectTab: (screen: ScreenId) => void;
}

export function Sidebar({ active, channel, appInfo, onSelectTab }: SidebarProps) {
  const [collapsed, setCollapsed] = useCollapsed();
  const hasPendingUpdate = useHasPendingUpdate(channel, appInfo);
  const surface = channel === "nightly" ? "nightly-sidebar-glow" : "sidebar-surface";

  return (
    <aside
      className={`flex shrink-0 flex-col overflow-hidden border-r border-line transition-[width] duration-150 ${collapsed ? "w-16" : "w-52"} ${surface}`}
    >
      <div className="flex h-16 shrink-0 items-center gap-2 pr-1.5 pl-3.5">
        {collapsed ? (
          <ExpandButton onClick={() => setCollapsed(false)} />
        ) : (
          <Brand appInfo={appInfo} onCollapse={() => setCollapsed(true)} />
        )}
      </div>
      {!collapsed && <p className="caption px-4.5 pb-1 text-slate-500">Menu</p>}
      <nav className="flex flex-col gap-0.5 overflow-x-hidden overflow-y-auto px-2 py-1">
        {SCREEN_IDS.map((screen) => (
          <NavButton
            key={screen}
            screen={screen}
            active={screen === active}
            collapsed={collapsed}
            updateBadge={screen === "conta" && hasPendingUpdate}
            onClick={() => onSelectTab(screen)}
          />
        ))}
      </nav>
    </aside>
  );
}

const BRAND_SQUARE =
  "grid size-9 shrink-0 place-items-center rounded-xl border border-sky-400/25 bg-sky-500/15 text-sky-300";

function Brand({ appInfo, onCollapse }: { appInfo: AppInfo | null; onCollapse: () => void }) {
  const version = versionDisplay(appInfo);
  return (
    <>
      <span className={BRAND_SQUARE}>
        <BrandMark />
      </span>
      <div className="min-w-0 flex-1">
        <p className="truncate text-[13px] font-bold tracking-tight text-white">Trevale Macro</p>
        <p title={version.full} className="truncate font-mono text-3xs text-slate-400">
          {version.display}
        </p>
      </div>
      <IconButton label="Recolher menu lateral" onClick={onCollapse}>
        <Chevron direction="left" />
      </IconButton>
    </>
  );
}

function ExpandButton({ onClick }: { onClick: () => void }) {
  const label = "Expandir menu lateral";
  return (
    <button
      type="button"
      title={label}
      aria-label={label}
      className={`group ${BRAND_SQUARE}`}
      onClick={onClick}
    >
      <BrandMark className="group-hover:hidden group-focus-visible:hidden" />
      <Chevron direction="right" className="hidden group-hover:block group-focus-visible:block" />
    </button>
  );
}

interface NavButtonProps {
  screen: ScreenId;
  active: boolean;
  collapsed: boolean;
  updateBadge: boolean;
  onClick: () => void;
}

function NavButton({ screen, active, collapsed, updateBadge, onClick }: NavButtonProps) {
  const { label, subtitle, icon } = NAV_ITEMS[screen];
  const look = active ? "bg-sky-500/12 text-sky-200" : "text-slate-300 hover:bg-white/5 hover:text-white";
  return (
    <button
      type="button"
      aria-current={active ? "page" : undefined}
      aria-label={updateBadge ? `${label} (atualização disponível)` : label}
      title={collapsed ? `${label} — ${subtitle}` : undefined}
      className={`relative flex min-h-11 shrink-0 items-center gap-2.5 rounded-lg py-1 text-left transition-colors ${collapsed ? "justify-center" : "pr-1 pl-2.5"} ${look}`}
      onClick={onClick}
    >
      {active && <span className="absolute inset-y-2.5 left-0 w-0.5 rounded-full bg-sky-400" />}
      <NavIcon kind={icon} />
      {!collapsed && (
        <span className="w-37.5 shrink-0">
          <span className="block text-xs font-semibold">{label}</span>
          <span className="block text-3xs text-slate-400/80">{subtitle}</span>
        </span>
      )}
      {updateBadge && (
        <span
          title="Há uma atualização disponível nesta tela"
          className="absolute top-1 right-1 grid size-4 place-items-center rounded-full bg-amber-400 text-3xs font-bold text-slate-950"
        >
          !
        </span>
      )}
    </button>
  );
}
