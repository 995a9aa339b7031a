import { ActionIcon, Card, Group, Text, Title } from '@mantine/core';
import { IconChevronLeft, IconChevronRight } from '@tabler/icons-react';
import { memo, useMemo, type ReactNode } from 'react';
import { formatMoney, pnlColor } from '../../data/stats/format';
import type { DailyResult } from '../../data/stats/kpis';
import { CalendarDay, WeekTotal } from './CalendarDay';
import { monthGrid, monthHeading, monthPrefix, monthTotal, weekTotal, WEEKDAY_HEADINGS } from './calendarGrid';

export interface MonthCalendarProps {
  days: readonly DailyResult[];
  /** A date within the month shown. */
  month: Date;
  onMonth: (month: Date) => void;
  action?: ReactNode;
  markers?: (day: string) => ReactNode;
  fmt?: (amount: number) => string;
  onDay?: (day: string) => void;
}

const COLUMNS = 'repeat(7, minmax(0, 1fr)) minmax(104px, 1.25fr)';

/** One month as weeks from Monday to Sunday, each with its week total. */
export const MonthCalendar = memo(function MonthCalendar({
  days,
  month,
  onMonth,
  action,
  markers,
  fmt = formatMoney,
  onDay,
}: MonthCalendarProps) {
  const year = month.getFullYear();
  const index = month.getMonth();
  const byDay = useMemo(() => new Map(days.map((day) => [day.day, day])), [days]);
  const grid = monthGrid(year, index);
  const total = monthTotal(days, year, index);
  const prefix = monthPrefix(year, index);

  return (
    <Card withBorder radius="md" padding="md" data-testid="month-calendar">
      <Group justify="space-between" mb="sm" wrap="nowrap">
        <Group gap="xs" wrap="nowrap">
          <ActionIcon
            variant="subtle"
            color="gray"
            aria-label="Mes anterior"
            onClick={() => onMonth(new Date(year, index - 1, 1))}
          >
            <IconChevronLeft size={18} />
          </ActionIcon>
          <Title order={4} w={170} ta="center">
            {monthHeading(year, index)}
          </Title>
          <ActionIcon
            variant="subtle"
            color="gray"
            aria-label="Mes siguiente"
            onClick={() => onMonth(new Date(year, index + 1, 1))}
          >
            <IconChevronRight size={18} />
          </ActionIcon>
        </Group>
        <Group gap="sm" wrap="nowrap">
          <Text size="sm">
            Mes{' '}
            <Text span fw={700} c={pnlColor(total)} data-testid="month-total">
              {fmt(total)}
            </Text>
          </Text>
          {action}
        </Group>
      </Group>
      <div style={{ display: 'grid', gridTemplateColumns: COLUMNS, gap: 6 }}>
        {WEEKDAY_HEADINGS.map((heading) => (
          <Text key={heading} size="xs" c="dimmed" ta="center" fw={600}>
            {heading}
          </Text>
        ))}
        {grid.map((week, row) => {
          const { net, trades } = weekTotal(week, byDay);
          return [
            ...week.map((date) => {
              const stat = byDay.get(date);
              return (
                <CalendarDay
                  key={date}
                  date={date}
                  stat={stat}
                  dim={!date.startsWith(prefix)}
                  money={fmt}
                  marker={markers?.(date)}
                  onClick={onDay && stat ? () => onDay(date) : undefined}
                />
              );
            }),
            <WeekTotal key={`week-${row}`} row={row} net={net} trades={trades} money={fmt} />,
          ];
        })}
      </div>
    </Card>
  );
});
