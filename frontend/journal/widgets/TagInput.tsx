import { Badge, CloseButton, TagsInput } from '@mantine/core';
import { useJournal } from '../../data/journal/useJournal';

export interface TagInputProps {
  value: number[];
  onChange: (ids: number[]) => void;
  /** Group whose text tags are offered and which receives new tags; not given: every text tag, new ones ungrouped. */
  groupId?: number | null;
  placeholder?: string;
}

const DEFAULT_PLACEHOLDER = 'Añade etiquetas: setup, confirmación, nivel, error…';

/** Chooses text tags by name; a name without a tag becomes one at once. */
export function TagInput({ value, onChange, groupId, placeholder = DEFAULT_PLACEHOLDER }: TagInputProps) {
  const { tags, ensureTag } = useJournal();
  const byId = new Map(tags.map((tag) => [tag.id, tag]));
  const names = value.flatMap((id) => byId.get(id)?.name ?? []);
  const offered = tags
    .filter((tag) => tag.kind !== 'number' && (groupId === undefined || (tag.group_id ?? null) === groupId))
    .map((tag) => tag.name);
  const tagNamed = (name: string) => tags.find((tag) => tag.name.toLowerCase() === name.trim().toLowerCase());

  const change = async (next: string[]) => {
    const ids: number[] = [];
    for (const name of next) ids.push((await ensureTag(name, groupId ?? null, 'text')).id);
    onChange([...new Set(ids)]);
  };

  return (
    <TagsInput
      size="xs"
      value={names}
      data={offered}
      onChange={(next) => void change(next)}
      clearable
      placeholder={names.length === 0 ? placeholder : undefined}
      styles={{ inputField: { minWidth: 60, flex: 1 } }}
      renderPill={({ value: name, onRemove }) => (
        <Badge
          key={name}
          color={tagNamed(name ?? '')?.color ?? 'gray'}
          variant="light"
          radius="sm"
          size="sm"
          style={{ textTransform: 'none' }}
          rightSection={
            <CloseButton
              size="xs"
              aria-label="Quitar"
              onMouseDown={(event) => {
                event.preventDefault();
                onRemove?.();
              }}
            />
          }
        >
          {name}
        </Badge>
      )}
    />
  );
}
