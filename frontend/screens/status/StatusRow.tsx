import { Group, Text } from '@mantine/core';
import type { ReactNode } from 'react';
import { HelpTip } from '../../widgets/HelpTip';

export interface StatusRowProps {
  label: string;
  value: ReactNode;
  note?: string;
  color?: string;
  help: string;
}

/** A rule line: what it measures at the left, where the account stands at the right. */
export function StatusRow({ label, value, note, color, help }: StatusRowProps) {
  return (
    <Group justify="space-between" wrap="nowrap" gap="sm">
      <Group gap={4} wrap="nowrap" style={{ flexShrink: 0 }}>
        <Text size="sm" c="dimmed" style={{ whiteSpace: 'nowrap' }}>
          {label}
        </Text>
        <HelpTip text={help} size={13} />
      </Group>
      <Text size="sm" ta="right">
        <Text span fw={600} c={color} inherit className="num">
          {value}
        </Text>
        {note && (
          <Text span size="xs" c="dimmed">
            {' · '}
            {note}
          </Text>
        )}
      </Text>
    </Group>
  );
}
