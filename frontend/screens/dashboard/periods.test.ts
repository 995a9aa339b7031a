import { describe, expect, it } from 'vitest';
import { periodBounds, periodStart, rangeLabel, withinBounds, type Period } from './periods';

const on = (day: string) => new Date(`${day}T10:00:00`);

describe('periodStart', () => {
  it.each<[Period, string, string | null]>([
    ['week', '2026-03-15', '2026-03-09'], // Sunday: the Monday six days earlier
    ['week', '2026-03-09', '2026-03-09'], // Monday: today
    ['week', '2026-03-11', '2026-03-09'],
    ['month', '2026-03-15', '2026-03-01'],
    ['3m', '2026-05-31', '2026-02-28'],
    ['3m', '2024-05-31', '2024-02-29'],
    ['3m', '2026-03-15', '2025-12-15'],
    ['3m', '2026-01-31', '2025-10-31'],
    ['year', '2026-03-15', '2026-01-01'],
    ['all', '2026-03-15', null],
    ['custom', '2026-03-15', null],
  ])('%s on %s starts on %s', (period, today, start) => {
    expect(periodStart(period, on(today))).toBe(start);
  });
});

describe('periodBounds', () => {
  it.each<[Period, [string | null, string | null], { from: string | null; to: string | null }]>([
    ['custom', [null, null], { from: null, to: null }],
    ['custom', ['2026-01-05', null], { from: '2026-01-05', to: '2026-01-05' }],
    ['custom', ['2026-01-05', '2026-01-12'], { from: '2026-01-05', to: '2026-01-12' }],
    ['month', ['2026-01-05', '2026-01-12'], { from: '2026-03-01', to: null }],
    ['all', ['2026-01-05', null], { from: null, to: null }],
  ])('%s with %j gives %j', (period, range, bounds) => {
    expect(periodBounds(period, range, on('2026-03-15'))).toEqual(bounds);
  });

  it.each([
    ['2026-01-05', true],
    ['2026-01-12', true],
    ['2026-01-04', false],
    ['2026-01-13', false],
  ])('an inclusive range takes %s: %s', (day, inside) => {
    expect(withinBounds(day, { from: '2026-01-05', to: '2026-01-12' })).toBe(inside);
    expect(withinBounds(day, { from: null, to: null })).toBe(true);
  });
});

describe('rangeLabel', () => {
  it.each<[[string | null, string | null], string]>([
    [[null, null], 'Personalizado'],
    [[null, '2026-01-12'], 'Personalizado'],
    [['2026-01-05', '2026-01-12'], '5 ene 26 – 12 ene 26'],
    [['2026-01-05', '2026-01-05'], '5 ene 26'],
    [['2026-12-31', null], '31 dic 26'],
  ])('%j reads %s', (range, text) => {
    expect(rangeLabel(range)).toBe(text);
  });
});

describe('quickRanges', () => {
  it('reach back from today and cover the whole previous month', async () => {
    const { quickRanges } = await import('./quickRanges');
    expect(quickRanges(on('2026-03-01'))).toEqual([
      { label: 'Últimos 7 días', range: ['2026-02-23', '2026-03-01'] },
      { label: 'Últimos 30 días', range: ['2026-01-31', '2026-03-01'] },
      { label: 'Mes pasado', range: ['2026-02-01', '2026-02-28'] },
    ]);
  });
});
