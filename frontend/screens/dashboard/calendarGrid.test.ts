import { describe, expect, it } from 'vitest';
import type { Mistake } from '../../data/journal/types';
import type { NewsEvent } from '../../data/news/types';
import { dayTone, dayWinRate, monthGrid, monthHeading, monthTotal, weekTotal } from './calendarGrid';
import { mistakeDays, newsMarker } from './dayMarkers';

describe('month grid', () => {
  it.each([
    ['February 2027 starts on a Monday and fills 4 rows', 2027, 1, 4, '2027-02-01', '2027-02-28'],
    ['June 2026 starts on a Monday', 2026, 5, 5, '2026-06-01', '2026-07-05'],
    ['August 2026 starts on a Saturday: 6 rows', 2026, 7, 6, '2026-07-27', '2026-09-06'],
    ['March 2026 starts on a Sunday: 6 rows', 2026, 2, 6, '2026-02-23', '2026-04-05'],
    ['October 2026 crosses the clock change', 2026, 9, 5, '2026-09-28', '2026-11-01'],
  ])('%s', (_, year, month, rows, first, last) => {
    const grid = monthGrid(year, month);
    expect(grid).toHaveLength(rows);
    expect(grid.every((week) => week.length === 7)).toBe(true);
    expect(grid[0]![0]).toBe(first);
    expect(grid[rows - 1]![6]).toBe(last);
    expect(new Date(`${grid[0]![0]}T12:00:00Z`).getUTCDay()).toBe(1);
  });

  it('titles the month with capitals', () => {
    expect(monthHeading(2026, 8)).toBe('Septiembre 2026');
  });

  const days = [
    { day: '2026-02-27', net: 40, trades: 2, wins: 1 },
    { day: '2026-03-02', net: -25, trades: 3, wins: 2 },
    { day: '2026-03-03', net: 0, trades: 0, wins: 0 },
    { day: '2026-04-01', net: 100, trades: 1, wins: 1 },
  ];

  it('totals the month over its own days and each week over all its dates', () => {
    expect(monthTotal(days, 2026, 2)).toBe(-25);
    const byDay = new Map(days.map((d) => [d.day, d]));
    const grid = monthGrid(2026, 2);
    expect(weekTotal(grid[0]!, byDay)).toEqual({ net: 40, trades: 2 });
    expect(weekTotal(grid[1]!, byDay)).toEqual({ net: -25, trades: 3 });
    expect(weekTotal(grid[2]!, byDay)).toEqual({ net: 0, trades: 0 });
  });

  it('tones and rates a day by its result', () => {
    expect(days.map(dayTone)).toEqual(['teal', 'red', 'gray', 'teal']);
    expect(dayTone(undefined)).toBeNull();
    expect(days.map(dayWinRate)).toEqual([50, 67, 0, 100]);
  });
});

describe('day markers', () => {
  it('marks mistakes of the given accounts only', () => {
    const mistakes: Mistake[] = [
      { day: '2026-03-02', account: 'c/a', trade: null, ideal_pnl: null },
      { day: '2026-03-03', account: 'c/b', trade: 'a|MNQ|1', ideal_pnl: 5 },
      { day: '2026-03-04', account: 'c/a', trade: 'a|MNQ|2', ideal_pnl: null },
    ];
    expect([...mistakeDays(mistakes, new Set(['c/a']))]).toEqual(['2026-03-02', '2026-03-04']);
  });

  const event = (impact: NewsEvent['impact'], title: string, over: Partial<NewsEvent> = {}): NewsEvent => ({
    id: title,
    title,
    currency: 'USD',
    impact,
    time: new Date(2026, 2, 2, 14, 30).getTime(),
    all_day: 0,
    forecast: null,
    previous: null,
    actual: null,
    ...over,
  });

  it.each<[NewsEvent['impact'][], string | null]>([
    [[], null],
    [['Medium'], '#fd7e14'],
    [['Holiday', 'Medium'], '#868e96'],
    [['Holiday', 'High', 'Holiday'], '#fa5252'],
  ])('events %j get the colour %s', (impacts, color) => {
    expect(newsMarker(impacts.map((impact, i) => event(impact, `e${i}`)))?.color ?? null).toBe(color);
  });

  it('lists each event with its local time or "Todo el día"', () => {
    expect(newsMarker([event('High', 'CPI'), event('Holiday', 'Bank Holiday', { all_day: 1 })])?.lines).toEqual([
      '14:30 · USD · CPI',
      'Todo el día · USD · Bank Holiday',
    ]);
  });
});
