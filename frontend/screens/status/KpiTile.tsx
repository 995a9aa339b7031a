import { Card, Text } from '@mantine/core';
import type { ReactNode } from 'react';
import { KpiLabel } from '../../widgets/KpiLabel';

export interface KpiTileProps {
  label: ReactNode;
  value: ReactNode;
  color?: string;
  sub?: ReactNode;
  help?: string;
}

/** One KPI: its label, the figure and a line under it. */
export function KpiTile({ label, value, color, sub, help }: KpiTileProps) {
  return (
    <Card withBorder padding="md" radius="md">
      <KpiLabel label={label} help={help} />
      <Text fw={700} fz={24} c={color} className="num">
        {value}
      </Text>
      {sub != null && (
        <Text size="xs" c="dimmed" truncate>
          {sub}
        </Text>
      )}
    </Card>
  );
}
