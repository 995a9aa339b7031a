import { describe, expect, it } from 'vitest';
import type { NewsEvent } from '../../../data/news/types';
import { newsImpact, usdHighNews, weekOfMonth, type NewsImpact } from './newsImpact';
import { coverageLine, daysLine, weekDaysLabel } from './newsTexts';

/** A release at 14:30 UTC, inside the trading day of its date. */
const event = (day: string, title: string, extra: Partial<NewsEvent> = {}): NewsEvent => ({
  id: `${day}-${title}`,
  title,
  currency: 'USD',
  impact: 'High',
  time: Date.parse(`${day}T14:30:00Z`),
  all_day: 0,
  forecast: null,
  previous: null,
  actual: null,
  ...extra,
});

const maps = (days: Record<string, [net: number, trades: number]>) => ({
  nets: new Map(Object.entries(days).map(([day, [net]]) => [day, net])),
  trades: new Map(Object.entries(days).map(([day, [, trades]]) => [day, trades])),
});

describe('week of the month', () => {
  it.each([
    ['2026-03-01', 1],
    ['2026-03-07', 1],
    ['2026-03-08', 2],
    ['2026-03-28', 4],
    ['2026-03-29', 5],
    ['2026-03-31', 5],
  ])('%s is week %i', (day, week) => expect(weekOfMonth(day)).toBe(week));

  it.each([
    [1, 'días 1–7'],
    [4, 'días 22–28'],
    [5, 'días 29–31'],
  ])('week %i is labelled %s', (week, label) => expect(weekDaysLabel(week)).toBe(label));
});

describe('news impact', () => {
  const events = [
    event('2026-03-03', 'CPI'),
    event('2026-03-03', 'CPI'),
    event('2026-03-03', 'Core CPI'),
    event('2026-03-05', 'NFP'),
    event('2026-03-05', 'Core CPI'),
    event('2026-03-20', 'FOMC'),
    event('2026-03-04', 'ECB', { currency: 'EUR' }),
    event('2026-03-06', 'Claims', { impact: 'Medium' }),
    event('2026-03-30', 'Retail', { impact: 'Low' }),
  ];

  it('keeps only high-impact USD events', () => {
    expect(usdHighNews(events).map((e) => e.title)).toEqual(['CPI', 'CPI', 'Core CPI', 'NFP', 'Core CPI', 'FOMC']);
  });

  it('splits the covered days by news and leaves out the days outside the calendar', () => {
    const { nets, trades } = maps({
      '2026-03-02': [100, 2], // first news day is 3 March: outside
      '2026-03-03': [50, 1],
      '2026-03-04': [-30, 3],
      '2026-03-05': [10, 2],
      '2026-03-20': [-20, 1],
      '2026-03-30': [5, 1], // after the last news day: outside
    });
    trades.delete('2026-03-20'); // a day missing from the trades map counts 0 trades
    const impact = newsImpact(events, nets, trades);
    expect(impact.coverage).toEqual({ from: '2026-03-03', to: '2026-03-20' });
    expect(impact.outside).toBe(2);
    expect(impact.withNews).toEqual({ days: 3, trades: 3, avgDay: 40 / 3 });
    expect(impact.withoutNews).toEqual({ days: 1, trades: 3, avgDay: -30 });
    const [week1, week2, week3, week4, week5] = impact.byWeek;
    expect(week1).toMatchObject({ week: 1, days: 3, trades: 6, avgDay: 10 });
    expect(week1!.withNews).toEqual({ days: 2, trades: 3, avgDay: 30 });
    // Core CPI is on two days though CPI has more events.
    expect(week1!.events).toEqual(['Core CPI', 'CPI', 'NFP']);
    expect(week2!.days + week4!.days + week5!.days).toBe(0);
    expect(week3).toMatchObject({ days: 1, trades: 0, avgDay: -20, events: ['FOMC'] });
    expect(week3!.withoutNews).toEqual({ days: 0, trades: 0, avgDay: 0 });
  });

  it('keeps the three most frequent titles, ties in order of first appearance', () => {
    const many = [
      event('2026-03-02', 'A'),
      event('2026-03-02', 'B'),
      event('2026-03-03', 'C'),
      event('2026-03-03', 'D'),
      event('2026-03-04', 'D'),
    ];
    const { nets, trades } = maps({ '2026-03-02': [1, 1], '2026-03-03': [1, 1], '2026-03-04': [1, 1] });
    expect(newsImpact(many, nets, trades).byWeek[0]!.events).toEqual(['D', 'A', 'B']);
  });

  it('counts every trading day as outside without high USD news', () => {
    const { nets, trades } = maps({ '2026-03-02': [10, 1], '2026-03-03': [-5, 2] });
    const impact = newsImpact([event('2026-03-02', 'ECB', { currency: 'EUR' })], nets, trades);
    expect(impact).toMatchObject({
      coverage: null,
      outside: 2,
      withNews: { days: 0, avgDay: 0 },
      withoutNews: { days: 0 },
    });
    expect(coverageLine(impact)).toBe(
      'Sin noticias cargadas. 2 días operados fuera de esas fechas no cuentan. Aún hay pocos días: tómalo como orientación.',
    );
  });
});

describe('panel texts', () => {
  const none = { days: 0, trades: 0, avgDay: 0 };
  const impact = (outside: number, withDays: number, withoutDays: number): NewsImpact => ({
    withNews: { ...none, days: withDays },
    withoutNews: { ...none, days: withoutDays },
    coverage: { from: '2026-01-05', to: '2026-09-30' },
    outside,
    byWeek: [],
  });

  it.each([
    [impact(0, 10, 10), 'Noticias cargadas del 5 ene 26 al 30 sep 26.'],
    [impact(1, 10, 10), 'Noticias cargadas del 5 ene 26 al 30 sep 26. 1 día operado fuera de esas fechas no cuenta.'],
    [
      impact(3, 10, 9),
      'Noticias cargadas del 5 ene 26 al 30 sep 26. 3 días operados fuera de esas fechas no cuentan. Aún hay pocos días: tómalo como orientación.',
    ],
  ])('coverage line %#', (value, text) => expect(coverageLine(value)).toBe(text));

  it.each([
    [none, 'sin días'],
    [{ days: 1, trades: 2, avgDay: 5 }, '1 día · 2 trades'],
    [{ days: 2, trades: 1, avgDay: 5 }, '2 días · 1 trades'],
  ])('days line %#', (stats, text) => expect(daysLine(stats)).toBe(text));
});
