// @vitest-environment jsdom
// The calendar's plain cells must look exactly like the kit's Card, Group and Text they stand for: same classes,
// data attributes and style declarations, under the app's theme.
import { Card, Group, Text, Tooltip } from '@mantine/core';
import type { ReactElement } from 'react';
import { beforeAll, describe, expect, it } from 'vitest';
import { pnlColor } from '../../data/stats/format';
import type { DailyResult } from '../../data/stats/kpis';
import { stubMediaQueries } from '../../testing/jsdomLayout';
import { themedLook } from '../../testing/kitLook';
import { dayTone, dayWinRate } from './calendarGrid';
import { CalendarDay, CELL_MIN_HEIGHT, dayStyle, WeekTotal, type CalendarDayProps } from './CalendarDay';
import { fitsFigures } from './fitFigure';

const AMOUNT_SIZE = { fontSize: 'min(13px, 13cqi)' };
const money = (amount: number) => `$${amount}`;

/** The day cell as the kit draws it. */
function KitDay({ date, stat, dim, marker, onClick }: CalendarDayProps) {
  const tone = dayTone(stat);
  const style = { ...fitsFigures, minHeight: CELL_MIN_HEIGHT, ...dayStyle(stat, dim, !!onClick) };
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
          <Text fw={700} c={tone === 'gray' ? 'dimmed' : `${tone}.4`} className="num" style={AMOUNT_SIZE}>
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

/** The week's cell as the kit draws it. */
function KitWeek({ row, net, trades }: { row: number; net: number; trades: number }) {
  return (
    <Card withBorder radius="md" padding={6} style={{ ...fitsFigures, minHeight: CELL_MIN_HEIGHT }}>
      <Text size="xs" c="dimmed" style={{ whiteSpace: 'nowrap' }}>
        Semana {row + 1}
      </Text>
      <Text fw={700} c={trades > 0 ? pnlColor(net) : 'dimmed'} className="num" style={AMOUNT_SIZE}>
        {trades > 0 ? money(net) : '—'}
      </Text>
      {trades > 0 && (
        <Text size="xs" c="dimmed">
          {trades} trades
        </Text>
      )}
    </Card>
  );
}

const drawn = (cell: ReactElement) =>
  themedLook(<div data-testid="cell">{cell}</div>, (container) => container.querySelector('[data-testid=cell] > *'));

const day = (net: number): DailyResult => ({ day: '2026-11-24', net, trades: 6, wins: 3, losses: 3 }) as DailyResult;

describe('month calendar cells', () => {
  beforeAll(() => stubMediaQueries(true));

  it.each([
    [
      'a winning day with a marker that opens the journal',
      { stat: day(165.43), marker: <span>m</span>, onClick: () => undefined },
    ],
    ['a losing day of another month', { stat: day(-278.5), dim: true }],
    ['a flat day', { stat: day(0) }],
    ['a day without trades', {}],
  ])('draws %s as the kit does', (_, props) => {
    const cell = { date: '2026-11-24', dim: false, money, ...props };
    expect(drawn(<CalendarDay {...cell} />)).toEqual(drawn(<KitDay {...cell} />));
  });

  it.each([
    ['a winning week', { net: 1337.66, trades: 9 }],
    ['a losing week', { net: -92.48, trades: 6 }],
    ['a week without trades', { net: 0, trades: 0 }],
  ])('draws %s as the kit does', (_, week) => {
    expect(drawn(<WeekTotal row={2} money={money} {...week} />)).toEqual(drawn(<KitWeek row={2} {...week} />));
  });
});
