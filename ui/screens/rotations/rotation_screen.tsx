import type { ComponentType } from "preact";
import { useState } from "preact/hooks";
import { SubTabBar } from "../../controls/sub_tab_bar";
import type { DraftProps } from "../../draft/edits";
import type { SubTab } from "../../frame/route";
import { DEFAULT_RARITY_TIERS } from "../../vocabulary/defaults";
import { type LivePanelProps, RotationLivePanel } from "./live_panel";
import { Profile15Editor } from "./profile_15_editor";
import { Profile222Editor } from "./profile_222_editor";
import { ActiveProfileCard, NoProfilesCard, ProfileToolbar } from "./profile_cards";
import type { ProfileEditorProps } from "./profile_fields";
import {
  currentProfile,
  editProfile,
  type Profile,
  profileList,
  type RotationMode,
  withFields,
} from "./profiles";
import { RotationSequenceView } from "./sequence_view";

const EDITORS: { [Mode in RotationMode]: ComponentType<ProfileEditorProps<Profile<Mode>>> } = {
  rotation_222: Profile222Editor,
  rotation_15: Profile15Editor,
};

interface RotationScreenProps extends DraftProps, Omit<LivePanelProps, "onOpenProfiles"> {
  initialSubTab: SubTab<RotationMode>;
}

/** The screen of either rotation. */
export function RotationScreen(props: RotationScreenProps) {
  const { mode, config } = props;
  const [subTab, setSubTab] = useState(props.initialSubTab);
  const openProfiles = () => setSubTab("perfis");

  return (
    <>
      <SubTabBar
        active={subTab}
        onChange={setSubTab}
        items={[
          { id: "geral", label: "Ao vivo" },
          { id: "perfis", label: "Perfis", badge: profileList(config, mode).profiles.length },
          { id: "sequencia", label: "Sequência" },
        ]}
      />
      {subTab === "geral" && (
        <>
          <ActiveProfileCard
            {...props}
            current={currentProfile(config, mode)}
            onOpenProfiles={openProfiles}
          />
          <RotationLivePanel {...props} onOpenProfiles={openProfiles} />
        </>
      )}
      {subTab === "perfis" && <ProfilesPanel {...props} />}
      {subTab === "sequencia" && <RotationSequenceView {...props} />}
    </>
  );
}

function ProfilesPanel<Mode extends RotationMode>(props: DraftProps & { mode: Mode }) {
  const { mode, config, onChange } = props;
  const { rarities } = config.rotations;
  const current = currentProfile(config, mode);
  const Editor: ComponentType<ProfileEditorProps<Profile<Mode>>> = EDITORS[mode];
  if (!current) return <NoProfilesCard {...props} />;

  return (
    <>
      <ProfileToolbar {...props} current={current} />
      <Editor
        profile={current}
        rarities={rarities.length > 0 ? rarities : DEFAULT_RARITY_TIERS}
        update={(fields) => onChange(editProfile(mode, current.id, withFields(fields)))}
      />
    </>
  );
}
