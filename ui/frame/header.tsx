import type { Config } from "../bridge/config";
import type { RuntimeStatus } from "../bridge/results";
import { Pill } from "../controls/badges";
import { Button } from "../controls/button";
import { headerChips, runtimeState } from "./chips";
import type { ScreenId } from "./route";
import { screenHeading } from "./screen_list";

interface HeaderProps {
  screen: ScreenId;
  config: Config;
  status: RuntimeStatus | null;
  slotRef: (slot: HTMLElement | null) => void;
  onToggleController: () => void;
}

export function Header({ screen, config, status, slotRef, onToggleController }: HeaderProps) {
  const { title, description } = screenHeading(screen);
  const { controllerEnabled } = runtimeState(config, status);
  return (
    <header className="border-b border-line bg-bar/95 px-5 py-3">
      <div className="mx-auto max-w-5xl">
        <div className="flex min-h-7 items-center gap-2">
          <h1 className="flex-1 text-base font-bold text-white">{title}</h1>
          {headerChips(screen, config, status).map(({ tone, text }) => (
            <Pill tone={tone}>{text}</Pill>
          ))}
          {screen === "gamepad" && (
            <Button
              role="switch"
              aria-checked={controllerEnabled}
              size="small"
              variant={controllerEnabled ? "accent" : "neutral"}
              onClick={onToggleController}
            >
              {controllerEnabled ? "Controle: Ligado" : "Controle: Desligado"}
            </Button>
          )}
        </div>
        <p className="text-xs text-slate-400">{description}</p>
        <div ref={slotRef} className="mt-2.5 empty:hidden" />
      </div>
    </header>
  );
}
