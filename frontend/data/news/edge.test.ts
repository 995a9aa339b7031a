import { describe, expect, it } from 'vitest';
import { newsEdge } from './edge';
import { newsDay } from './newsDay';

// An all-day event on each given day, so its day is the date itself.
const on = (title: string, ...days: string[]) =>
  days.map((day) => ({ title, time: Date.parse(`${day}T00:00:00Z`), all_day: 1 as const }));

describe('newsDay', () => {
  it.each([
    ['an all-day event at midnight of a US date', Date.parse('2024-07-04T00:00:00-04:00'), 1, '2024-07-04'],
    ['an all-day event at midnight of a Tokyo date', Date.parse('2024-07-04T00:00:00+09:00'), 1, '2024-07-04'],
    ['an event at 16:59 Chicago time', Date.parse('2024-03-12T16:59:00-05:00'), 0, '2024-03-12'],
    ['an event at 18:00 Chicago time', Date.parse('2024-03-12T18:00:00-05:00'), 0, '2024-03-13'],
    ['a Friday evening event', Date.parse('2024-01-05T17:00:00-06:00'), 0, '2024-01-06'],
  ] as const)('puts %s on its day', (_, time, allDay, day) => {
    expect(newsDay({ time, all_day: allDay })).toBe(day);
  });
});

describe('newsEdge', () => {
  const dayNet = new Map([
    ['2024-03-04', 100],
    ['2024-03-05', -100],
    ['2024-03-06', 300],
    ['2024-03-07', -300],
  ]);

  it('gives the verdict against the mean and a quarter of the spread', () => {
    // baseline 0, sd = sqrt((1e4 + 1e4 + 9e4 + 9e4) / 4) ≈ 223.6, margin ≈ 55.9
    const events = [
      ...on('Better', '2024-03-04', '2024-03-05', '2024-03-06'),
      ...on('Worse', '2024-03-04', '2024-03-05', '2024-03-07'),
      ...on('Neutral', '2024-03-04', '2024-03-05', '2024-03-06', '2024-03-07'),
      ...on('Few', '2024-03-06', '2024-03-06', '2024-03-04'),
      ...on('Untraded', '2024-03-08'),
    ];
    const edges = newsEdge(events, dayNet);
    expect([...edges.keys()]).toEqual(['Better', 'Worse', 'Neutral', 'Few']);
    expect(edges.get('Better')).toEqual({
      title: 'Better',
      days: 3,
      avgDay: 100,
      dayWinRate: 2 / 3,
      baseline: 0,
      verdict: 'better',
    });
    expect(edges.get('Worse')).toMatchObject({ avgDay: -100, verdict: 'worse' });
    expect(edges.get('Neutral')).toMatchObject({ days: 4, avgDay: 0, verdict: 'neutral' });
    expect(edges.get('Few')).toMatchObject({ days: 2, avgDay: 200, dayWinRate: 1, verdict: 'few' });
  });

  it('counts one day once for a title shared by several currencies', () => {
    const events = [...on('Bank Holiday', '2024-03-04'), ...on('Bank Holiday', '2024-03-04')];
    expect(newsEdge(events, dayNet).get('Bank Holiday')?.days).toBe(1);
  });

  it('compares strictly against the baseline when every day has the same result', () => {
    const flat = new Map([
      ['2024-03-04', 50],
      ['2024-03-05', 50],
      ['2024-03-06', 50],
    ]);
    const edges = newsEdge(on('Flat', '2024-03-04', '2024-03-05', '2024-03-06'), flat);
    expect(edges.get('Flat')).toMatchObject({ baseline: 50, verdict: 'neutral' });
  });

  it('gives no entries without trading days', () => {
    expect(newsEdge(on('CPI', '2024-03-04'), new Map()).size).toBe(0);
  });
});
