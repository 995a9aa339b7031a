// The option lists of FilterSelect: the three accepted data forms, search, and toggling a pick.

export interface FilterOption {
  value: string;
  label: string;
}

export interface FilterGroup {
  group: string;
  items: FilterOption[];
}

export type FilterData = ReadonlyArray<string | FilterOption | FilterGroup>;

/** A titled group, or the untitled section (title null) of plain options. */
export interface FilterSection {
  title: string | null;
  items: FilterOption[];
}

/** More options than this get a search field. */
export const SEARCH_THRESHOLD = 8;

/** Plain options form one untitled section that comes first; the groups follow in the order given. */
export function toSections(data: FilterData): FilterSection[] {
  const plain: FilterOption[] = [];
  const groups: FilterSection[] = [];
  for (const entry of data) {
    if (typeof entry === 'string') plain.push({ value: entry, label: entry });
    else if ('group' in entry) groups.push({ title: entry.group, items: entry.items });
    else plain.push(entry);
  }
  return plain.length > 0 ? [{ title: null, items: plain }, ...groups] : groups;
}

export const allOptions = (sections: readonly FilterSection[]): FilterOption[] => sections.flatMap((s) => s.items);

/** Options whose lower-case label contains the trimmed lower-case query; groups left empty are dropped. */
export function searchSections(sections: readonly FilterSection[], query: string): FilterSection[] {
  const needle = query.trim().toLowerCase();
  if (!needle) return [...sections];
  return sections
    .map((section) => ({ ...section, items: section.items.filter((o) => o.label.toLowerCase().includes(needle)) }))
    .filter((section) => section.items.length > 0);
}

/** A chosen value is removed, another added at the end; values no longer offered drop out. */
export function toggleValue(chosen: readonly string[], picked: string, offered: ReadonlySet<string>): string[] {
  const kept = chosen.filter((value) => offered.has(value));
  return kept.includes(picked) ? kept.filter((value) => value !== picked) : [...kept, picked];
}
