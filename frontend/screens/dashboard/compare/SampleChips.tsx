import { Badge, Box, Button, Group, Text, UnstyledButton } from '@mantine/core';
import { IconPlus } from '@tabler/icons-react';
import { maxSamples, showsPerfectBadge, type Sample } from './samples';

export interface SampleChipsProps {
  samples: readonly Sample[];
  selected: string;
  onSelect: (id: string) => void;
  onAdd: () => void;
}

/** One button per sample to pick the one being edited, and the button that adds one. */
export function SampleChips({ samples, selected, onSelect, onAdd }: SampleChipsProps) {
  return (
    <Group gap="xs">
      {samples.map((sample) => {
        const isSelected = sample.id === selected;
        return (
          <UnstyledButton
            key={sample.id}
            onClick={() => onSelect(sample.id)}
            data-testid="sample-chip"
            data-selected={isSelected || undefined}
            px="sm"
            py={6}
            style={{
              borderRadius: 'var(--mantine-radius-md)',
              border: `1px solid ${isSelected ? sample.color : 'var(--mantine-color-dark-4)'}`,
              background: isSelected ? 'var(--mantine-color-dark-8)' : 'var(--mantine-color-dark-6)',
            }}
          >
            <Group gap={6} wrap="nowrap">
              <Box w={10} h={10} style={{ borderRadius: 2, background: sample.color, flexShrink: 0 }} />
              <Text size="sm" fw={isSelected ? 600 : 400}>
                {sample.name}
              </Text>
              {showsPerfectBadge(sample) && (
                <Badge size="xs" color="orange" variant="light">
                  modo perfecto
                </Badge>
              )}
            </Group>
          </UnstyledButton>
        );
      })}
      <Button
        variant="light"
        size="xs"
        leftSection={<IconPlus size={14} />}
        disabled={samples.length >= maxSamples}
        onClick={onAdd}
      >
        Añadir muestra
      </Button>
    </Group>
  );
}
