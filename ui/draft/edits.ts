import type { CompositeAction, Config } from "../bridge/config";

/** An edit is a function of the current draft, never a value worked out earlier: the host may have changed it since. */
export type Edit = (draft: Config) => Config;
export type OnChange = (edit: Edit) => void;

/** What every screen and editor receives. */
export interface DraftProps {
  config: Config;
  onChange: OnChange;
}

type Section = Exclude<keyof Config, "composite_actions">;

/** The edit that sets some fields of one section and keeps the others. */
export function patch<S extends Section>(
  section: S,
  fields: Partial<Config[S]> | ((current: Config[S], draft: Config) => Partial<Config[S]>),
): Edit {
  return (draft) => ({
    ...draft,
    [section]: {
      ...draft[section],
      ...(typeof fields === "function" ? fields(draft[section], draft) : fields),
    },
  });
}

/** The same for the composite action that has this id. */
export function editComposite(
  id: number,
  fields: (action: CompositeAction) => Partial<CompositeAction>,
): Edit {
  return (draft) => ({
    ...draft,
    composite_actions: draft.composite_actions.map((action) =>
      action.id === id ? { ...action, ...fields(action) } : action,
    ),
  });
}

export function updateAt<T>(list: T[], index: number, change: (element: T) => T): T[] {
  return list.map((element, position) => (position === index ? change(element) : element));
}

export function removeAt<T>(list: T[], index: number): T[] {
  return list.filter((_, position) => position !== index);
}

/** Takes the element out at `from` and puts it in at `to`; a place outside the list changes nothing. */
export function moveElement<T>(list: T[], from: number, to: number): T[] {
  const element = list[from];
  if (element === undefined || from === to || to < 0 || to >= list.length) return list;
  return removeAt(list, from).toSpliced(to, 0, element);
}
