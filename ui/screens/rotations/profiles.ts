// Each rotation has a list of team profiles and the id of the one that runs.
import type { Config, TeamProfile15, TeamProfile222 } from "../../bridge/config";
import { type Edit, patch, removeAt, updateAt } from "../../draft/edits";

interface Profiles {
  rotation_222: TeamProfile222;
  rotation_15: TeamProfile15;
}

export type RotationMode = keyof Profiles;
export type Profile<Mode extends RotationMode = RotationMode> = Profiles[Mode];

interface ProfileList<Mode extends RotationMode> {
  profiles: Profile<Mode>[];
  activeId: string;
}

function newTeam222(id: string, number: number): TeamProfile222 {
  const pair = {
    tank_name: "",
    tank_cd_ms: 0,
    secondary_name: "",
    secondary_cd_ms: 0,
    min_lure_ms: 0,
    min_secondary_out_ms: 0,
  };
  const pairs = [1, 2, 3].map((team) => ({ name: `Time ${team}`, ...pair }));
  return { id, name: `Time 2-2-2 #${number}`, pairs, fast_switch: false };
}

function newTeam15(id: string, number: number): TeamProfile15 {
  const trios = [1, 2].map((team) => ({
    name: `Time ${team}`,
    opener_name: "",
    opener_cd_ms: 0,
    middle_name: "",
    finisher_name: "",
    finisher_cd_ms: 0,
    part1_skills: [],
    part2_skills: [],
    part2_auto_combo: false,
    min_lure1_ms: 0,
    min_lure2_ms: 0,
    sleep_after_part1_ms: null,
    sleep_after_part2_ms: null,
    guest_skill: null,
  }));
  return { id, name: `Time 1,5 #${number}`, trios };
}

const KINDS = {
  rotation_222: {
    list: "profiles_222",
    active: "active_profile_222",
    idPrefix: "perfil-222-",
    create: newTeam222,
  },
  rotation_15: {
    list: "profiles_15",
    active: "active_profile_15",
    idPrefix: "perfil-15-",
    create: newTeam15,
  },
} as const;

export function profileList<Mode extends RotationMode>({ rotations }: Config, mode: Mode): ProfileList<Mode> {
  const { list, active } = KINDS[mode];
  return { profiles: rotations[list] as Profile<Mode>[], activeId: rotations[active] };
}

/** The profile that the engine runs: the chosen one, or else the first. */
export function currentProfile<Mode extends RotationMode>(
  config: Config,
  mode: Mode,
): Profile<Mode> | undefined {
  const { profiles, activeId } = profileList(config, mode);
  return profiles.find(({ id }) => id === activeId) ?? profiles[0];
}

function editList<Mode extends RotationMode>(
  mode: Mode,
  change: (list: ProfileList<Mode>) => Partial<ProfileList<Mode>>,
): Edit {
  return patch("rotations", (_, draft) => {
    const before = profileList(draft, mode);
    const { profiles, activeId } = { ...before, ...change(before) };
    return { [KINDS[mode].list]: profiles, [KINDS[mode].active]: activeId };
  });
}

/** Appends a profile and makes it the one that runs. Its id carries the time, moved on until the id is unique. */
function addProfile(mode: RotationMode, idSuffix: string, build: (id: string) => Profile): Edit {
  return editList(mode, ({ profiles }) => {
    const idAt = (time: number) => `${KINDS[mode].idPrefix}${time}${idSuffix}`;
    let time = Date.now();
    while (profiles.some(({ id }) => id === idAt(time))) time++;
    return { profiles: [...profiles, build(idAt(time))], activeId: idAt(time) };
  });
}

export function createProfile(mode: RotationMode): Edit {
  return (draft) => {
    const number = profileList(draft, mode).profiles.length + 1;
    return addProfile(mode, `-${number}`, (id) => KINDS[mode].create(id, number))(draft);
  };
}

export function duplicateProfile(mode: RotationMode, original: Profile): Edit {
  return addProfile(mode, "", (id) => ({
    ...structuredClone(original),
    id,
    name: `${original.name} (cópia)`,
  }));
}

export function selectProfile(mode: RotationMode, activeId: string): Edit {
  return editList(mode, () => ({ activeId }));
}

/** A file may repeat an id. Only its first profile is ever shown, so only that one is edited or deleted. */
function positionOf(profiles: Profile[], id: string): number {
  return profiles.findIndex((profile) => profile.id === id);
}

export function deleteProfile(mode: RotationMode, id: string): Edit {
  return editList(mode, (list) => {
    const profiles = removeAt(list.profiles, positionOf(list.profiles, id));
    return { profiles, activeId: list.activeId === id ? (profiles[0]?.id ?? "") : list.activeId };
  });
}

/** Sets some fields of a record, given as they are or as a function of the record in the current draft. */
export type Update<T> = (fields: Partial<T> | ((current: T) => Partial<T>)) => void;

export function withFields<T>(fields: Parameters<Update<T>>[0]): (current: T) => T {
  return (current) => ({ ...current, ...(typeof fields === "function" ? fields(current) : fields) });
}

export function editProfile<Mode extends RotationMode>(
  mode: Mode,
  id: string,
  change: (profile: Profile<Mode>) => Profile<Mode>,
): Edit {
  return editList(mode, ({ profiles }) => ({
    profiles: updateAt(profiles, positionOf(profiles, id), change),
  }));
}
