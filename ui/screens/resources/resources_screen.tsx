import { useState } from "preact/hooks";
import { SubTabBar } from "../../controls/sub_tab_bar";
import type { Navigation, SubTab } from "../../frame/route";
import { type CalibrationProps, guildDailyCount } from "./calibration_state";
import { CapturePanel } from "./capture_panel";
import { GuildDailyCard } from "./guild_daily_card";
import { DirectionalAimCard, LureCard } from "./lure_cards";
import { ScreenCalibrationCard } from "./screen_calibration_card";

interface ResourcesScreenProps extends CalibrationProps, Pick<Navigation, "onOpenCommands"> {
  initialSubTab: SubTab<"base_actions">;
  onSelectWindow: () => void;
}

export function ResourcesScreen(props: ResourcesScreenProps) {
  const [subTab, setSubTab] = useState(props.initialSubTab);
  const { capture, guild_daily } = props.config;
  const balls = [...capture.special_balls, ...capture.mouse_balls].filter((key) => key.trim() !== "");

  return (
    <>
      <SubTabBar
        active={subTab}
        onChange={setSubTab}
        items={[
          { id: "lure", label: "Lure & Mira" },
          { id: "captura", label: "Captura", badge: balls.length },
          { id: "daily", label: "Guild Daily", badge: `${guildDailyCount(guild_daily)}/2` },
        ]}
      />
      {subTab === "lure" && (
        <>
          <ScreenCalibrationCard {...props} />
          <LureCard {...props} />
          <DirectionalAimCard {...props} />
        </>
      )}
      {subTab === "captura" && <CapturePanel {...props} />}
      {subTab === "daily" && <GuildDailyCard {...props} />}
    </>
  );
}
