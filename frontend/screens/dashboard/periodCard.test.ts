import { describe, expect, it } from 'vitest';
import { computeKpis } from '../../data/stats/kpis';
import { monthCardData, periodCardData, periodTitle } from './periodCard';
import type { DayRange, Period } from './periods';
import { trade } from '../../testing/fixtures/summary';
import { summaryTiles } from './summaryTiles';

const today = new Date(2026, 2, 12); // a Thursday

describe('periodTitle', () => {
  it.each([
    ['week', [null, null], 'Semana del 9 de marzo'],
    ['month', [null, null], 'marzo 2026'],
    ['3m', [null, null], 'Desde 12 dic 2025'],
    ['year', [null, null], '2026'],
    ['all', [null, null], 'Histórico'],
    ['custom', [null, null], 'Histórico'],
    ['custom', ['2026-01-05', null], '5 ene 2026'],
    ['custom', ['2026-01-05', '2026-01-05'], '5 ene 2026'],
    ['custom', ['2026-01-05', '2026-02-20'], '5 ene 2026 – 20 feb 2026'],
  ] as Array<[Period, DayRange, string]>)('%s %j is "%s"', (period, range, title) => {
    expect(periodTitle(period, range, today)).toBe(title);
  });
});

describe('periodCardData', () => {
  const kpis = computeKpis([
    { day: '2026-03-02', entryTime: 1, exitTime: 2, netPnl: 300 },
    { day: '2026-03-03', entryTime: 3, exitTime: 4, netPnl: -120 },
  ]);
  const tiles = summaryTiles({
    kpis,
    excursion: { n: 0, mae: 0, mfe: 0, captured: 0 },
    root: 'MNQ',
    alpha: null,
    rating: { mean: null, rated: 0 },
    fmt: (value) => `$${value}`,
  });
  const card = (view: 'value' | 'trend') =>
    periodCardData({
      period: 'month',
      range: [null, null],
      kpis,
      days: [],
      hypothetical: false,
      view,
      tiles,
      specs: null,
      excursion: { n: 0, mae: 0, mfe: 0, captured: 0 },
      today,
    });

  it('keeps the twelve tiles as the dashboard writes them, the average loss beside the average win', () => {
    const { tiles: shown, eyebrow } = card('value');
    expect(eyebrow).toBe('Resultado mensual');
    expect(shown).toHaveLength(12);
    expect(shown.find((tile) => tile.label === 'Media G / P')).toEqual({
      label: 'Media G / P',
      parts: [
        { text: '$300', tone: 'up' },
        { text: '$-120', tone: 'down' },
      ],
      money: true,
      trend: null,
    });
    expect(shown.find((tile) => tile.label === 'Profit factor')).toMatchObject({
      sub: 'Esperanza $90',
      money: false,
      subMoney: true,
    });
  });

  it('keeps only the six trend tiles in the trend view', () => {
    expect(card('trend').tiles.map((tile) => tile.label)).toEqual([
      'Win rate',
      'Profit factor',
      'Días verdes',
      'Rachas',
      'Drawdown máx.',
      'Alfa vs MNQ',
    ]);
  });
});

describe('monthCardData', () => {
  it('sums only the calendar month, whatever the period', () => {
    const data = monthCardData(
      new Date(2026, 1, 10),
      [trade({ day: '2026-02-27', netPnl: 80 }), trade({ day: '2026-03-02', netPnl: 500 })],
      new Map(),
      false,
    );
    expect(data).toMatchObject({
      title: 'febrero 2026',
      kpiOnly: false,
      calendarMonth: { year: 2026, month: 1 },
      hypothetical: false,
    });
    expect(data.kpis.net).toBe(80);
  });
});
