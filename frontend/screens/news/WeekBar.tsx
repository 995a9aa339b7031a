import { ActionIcon, Button, Group, Text } from '@mantine/core';
import { IconChevronLeft, IconChevronRight } from '@tabler/icons-react';
import { weekLabel } from './spanishDates';
import { shiftWeek } from './week';

interface WeekBarProps {
  monday: Date;
  current: Date;
  onChange(monday: Date): void;
}

export function WeekBar({ monday, current, onChange }: WeekBarProps) {
  return (
    <Group gap="xs">
      <ActionIcon variant="default" aria-label="Semana anterior" onClick={() => onChange(shiftWeek(monday, -1))}>
        <IconChevronLeft size={16} />
      </ActionIcon>
      <Text fw={600} w={230} ta="center" data-testid="news-week">
        {weekLabel(monday)}
      </Text>
      <ActionIcon variant="default" aria-label="Semana siguiente" onClick={() => onChange(shiftWeek(monday, 1))}>
        <IconChevronRight size={16} />
      </ActionIcon>
      {monday.getTime() !== current.getTime() && (
        <Button variant="subtle" size="xs" onClick={() => onChange(current)}>
          Esta semana
        </Button>
      )}
    </Group>
  );
}
