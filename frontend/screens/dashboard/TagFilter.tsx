import { Group, SegmentedControl, Text, type MantineSize } from '@mantine/core';
import { IconTag } from '@tabler/icons-react';
import { useMemo } from 'react';
import { useJournal } from '../../data/journal/useJournal';
import { FilterSelect } from '../../widgets/FilterSelect';
import type { TagMode } from './tagMatch';
import { tagOptions } from './tagOptions';

export interface TagFilterProps {
  value: number[];
  onChange: (value: number[]) => void;
  mode: TagMode;
  onMode: (mode: TagMode) => void;
  w?: number;
  size?: MantineSize;
}

export function TagFilter({ value, onChange, mode, onMode, w = 240, size }: TagFilterProps) {
  const { tags, groups } = useJournal();
  const data = useMemo(() => tagOptions(tags, groups), [tags, groups]);
  const existing = new Set(tags.map((tag) => tag.id));
  const chosen = value.filter((id) => existing.has(id));
  const footer =
    chosen.length >= 2 ? (
      <Group gap="xs" justify="space-between" wrap="nowrap">
        <Text size="xs" c="dimmed">
          Trades con
        </Text>
        <SegmentedControl
          size="xs"
          value={mode}
          onChange={(next) => onMode(next as TagMode)}
          data={[
            { value: 'any', label: 'alguna' },
            { value: 'all', label: 'todas' },
          ]}
        />
      </Group>
    ) : undefined;
  return (
    <FilterSelect
      data={data}
      value={chosen.map(String)}
      onChange={(ids) => onChange(ids.map(Number))}
      placeholder="Etiquetas"
      leftSection={<IconTag size={14} />}
      w={w}
      size={size}
      footer={footer}
    />
  );
}
