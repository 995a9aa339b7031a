import { Card, Group, Text, Tooltip } from '@mantine/core';
import type { ReactNode } from 'react';
import { formatMoney } from '../../data/stats/format';
import type { DailyResult } from '../../data/stats/kpis';
import { dayTone, dayWinRate } from './calendarGrid';
import { fitsFigures } from './fitFigure';

export interface CalendarDayProps {
  date: string;
  stat?: DailyResult;
  dim: boolean;
  marker?: ReactNode;
  money?: (amount: number) => string;
  onClick?: () => void;
}

export const CELL_MIN_HEIGHT = 78;

/** A cell's amount: 13 px in a roomy cell, smaller in a narrow one, so the whole figure always shows. */
export const CELL_AMOUNT_SIZE = { fontSize: 'min(13px, 13cqi)' };

/** One date of the month calendar: its result tinted by sign, its markers and its day number. */
export function CalendarDay({ date, stat, dim, marker, money = formatMoney, onClick }: CalendarDayProps) {
  const tone = dayTone(stat);
  const style = {
    ...fitsFigures,
    minHeight: CELL_MIN_HEIGHT,
    opacity: dim ? 0.35 : 1,
    cursor: onClick ? 'pointer' : undefined,
    ...(tone && {
      background: `color-mix(in srgb, var(--mantine-color-${tone}-9) 35%, transparent)`,
      borderColor: `var(--mantine-color-${tone}-8)`,
    }),
  };
  const cell = (
    <Card withBorder radius="md" padding={6} style={style} onClick={onClick} data-testid={`day-${date}`}>
      <Group h={16} justify="space-between" wrap="nowrap" gap={3}>
        <Group gap={3} wrap="nowrap">
          {marker}
        </Group>
        <Text size="xs" c="dimmed">
          {Number(date.slice(8, 10))}
        </Text>
      </Group>
      {stat && (
        <>
          <Text fw={700} c={tone === 'gray' ? 'dimmed' : `${tone}.4`} className="num" style={CELL_AMOUNT_SIZE}>
            {money(stat.net)}
          </Text>
          <Text fz={10} c="dimmed">
            {stat.trades} trades · {dayWinRate(stat)}%
          </Text>
        </>
      )}
    </Card>
  );
  return onClick ? <Tooltip label="Abrir en el journal">{cell}</Tooltip> : cell;
}
