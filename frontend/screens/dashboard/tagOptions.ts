import type { Tag, TagGroup } from '../../data/journal/types';
import type { FilterGroup } from '../../widgets/filterOptions';

const NO_GROUP = 'Sin grupo';

/** Tags by name under their group's name; groups in the order of their first tag. */
export function tagOptions(tags: readonly Tag[], groups: readonly TagGroup[]): FilterGroup[] {
  const names = new Map(groups.map((group) => [group.id, group.name]));
  const sections = new Map<string, FilterGroup>();
  for (const tag of [...tags].sort((a, b) => a.name.localeCompare(b.name))) {
    const title = (tag.group_id != null && names.get(tag.group_id)) || NO_GROUP;
    let section = sections.get(title);
    if (!section) sections.set(title, (section = { group: title, items: [] }));
    section.items.push({ value: String(tag.id), label: tag.name });
  }
  return [...sections.values()];
}
