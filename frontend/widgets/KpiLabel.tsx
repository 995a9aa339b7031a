import { Group, Text } from '@mantine/core';
import type { ReactNode } from 'react';
import { HelpTip } from './HelpTip';

export function KpiLabel({ label, help }: { label: ReactNode; help?: string }) {
  return (
    <Group gap={4} wrap="nowrap" miw={0}>
      <Text
        size="xs"
        c="dimmed"
        tt="uppercase"
        fw={600}
        truncate
        miw={0}
        title={typeof label === 'string' ? label : undefined}
      >
        {label}
      </Text>
      {help && <HelpTip text={help} size={13} />}
    </Group>
  );
}
