import { Box, Group, NumberInput, Stack, Text, Tooltip } from '@mantine/core';
import { colorHex } from '../../data/journal/colors';
import { groupsForScope } from '../../data/journal/tagGroups';
import type { NoteScope, Tag } from '../../data/journal/types';
import { useJournal } from '../../data/journal/useJournal';
import { NewTagGroupButton } from './NewTagGroupButton';
import { TagInput } from './TagInput';
import { readTagValue, tagRow, withRowIds, withTagValue, type NoteTags } from './tagValues';

export interface TagFieldsProps {
  scope: NoteScope;
  value: number[];
  values: Record<number, number>;
  onChange: (ids: number[], values: Record<number, number>) => void;
}

/** A note's tags, one row per tag group of its scope and one for the tags without a group. */
export function TagFields({ scope, value, values, onChange }: TagFieldsProps) {
  const { tags, groups, addGroup } = useJournal();
  const scoped = groupsForScope(groups, scope);
  const report = (next: NoteTags) => onChange(next.ids, next.values);

  return (
    <Box>
      <Box
        style={{
          display: 'grid',
          // Columns just wide enough for the hint of the field without a group; one column in a narrow panel.
          gridTemplateColumns: 'repeat(auto-fill, min(386px, 100%))',
          columnGap: 24,
          rowGap: 8,
        }}
      >
        {scoped.map((group) => (
          <TagRowFields
            key={group.id}
            label={group.name}
            groupId={group.id}
            tags={tags}
            note={{ ids: value, values }}
            onChange={report}
          />
        ))}
        <TagRowFields
          label={scoped.length > 0 ? 'Otras' : null}
          groupId={null}
          tags={tags}
          note={{ ids: value, values }}
          onChange={report}
        />
      </Box>
      <Box mt={10}>
        <NewTagGroupButton onCreate={(name) => void addGroup(name, scope)} />
      </Box>
    </Box>
  );
}

interface TagRowFieldsProps {
  label: string | null;
  groupId: number | null;
  tags: Tag[];
  note: NoteTags;
  onChange: (next: NoteTags) => void;
}

function TagRowFields({ label, groupId, tags, note, onChange }: TagRowFieldsProps) {
  const row = tagRow(tags, groupId, note.ids);
  const withInput = groupId === null || row.textTags.length > 0 || row.numberTags.length === 0;
  return (
    <Group gap="sm" wrap="nowrap" align="flex-start">
      {label && (
        <Tooltip label={label}>
          <Text size="sm" c="dimmed" truncate="end" w={100} style={{ flexShrink: 0 }} pt={4}>
            {label}
          </Text>
        </Tooltip>
      )}
      <Stack gap={6} style={{ flex: 1, minWidth: 0 }}>
        {row.numberTags.length > 0 && (
          <Group gap={12}>
            {row.numberTags.map((tag) => (
              <TagValueField
                key={tag.id}
                tag={tag}
                unlabelled={tag.name === label}
                value={note.values[tag.id]}
                onChange={(value) => onChange(withTagValue(note, tag.id, value))}
              />
            ))}
          </Group>
        )}
        {withInput && (
          <TagInput
            groupId={groupId}
            value={row.chosen}
            onChange={(ids) => onChange({ ids: withRowIds(row.rest, ids), values: note.values })}
            placeholder={
              groupId === null ? 'Otras etiquetas: setup, confirmación, error…' : 'Elige o escribe una etiqueta…'
            }
          />
        )}
      </Stack>
    </Group>
  );
}

interface TagValueFieldProps {
  tag: Tag;
  /** A tag named like its group needs no label of its own. */
  unlabelled: boolean;
  value: number | undefined;
  onChange: (value: number | null) => void;
}

function TagValueField({ tag, unlabelled, value, onChange }: TagValueFieldProps) {
  const { tagColorOf } = useJournal();
  const color = value == null ? null : colorHex(tagColorOf(tag, value));
  return (
    <NumberInput
      size="xs"
      w={150}
      hideControls
      decimalSeparator=","
      allowDecimal
      label={unlabelled ? undefined : tag.name}
      aria-label={tag.name}
      placeholder={unlabelled ? 'Valor' : '—'}
      value={value ?? ''}
      onChange={(entry) => {
        const read = readTagValue(entry);
        if (read !== undefined && read !== (value ?? null)) onChange(read);
      }}
      styles={color ? { input: { borderColor: color, background: `${color}26`, color, fontWeight: 700 } } : undefined}
    />
  );
}
