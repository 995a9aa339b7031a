import { describe, expect, it } from 'vitest';
import type { NewsEvent } from '../../data/news/types';
import { groupText, nextNews } from './nextNews';

const NOW = Date.UTC(2025, 2, 14, 12);
const MIN = 60_000;
const HOUR = 60 * MIN;

const event = (title: string, offsetMs: number, extra: Partial<NewsEvent> = {}): NewsEvent => ({
  id: title,
  title,
  currency: 'USD',
  impact: 'High',
  time: NOW + offsetMs,
  all_day: 0,
  forecast: null,
  previous: null,
  actual: null,
  ...extra,
});

describe('nextNews', () => {
  it.each([
    ['nothing when no event is ahead', [event('old', -2 * MIN)], null, null],
    ['an event stays two minutes after its time', [event('CPI', -2 * MIN + 1)], 'CPI', 'now'],
    ['at its time it is now', [event('CPI', 0)], 'CPI', 'now'],
    ['14:59 before it is soon', [event('CPI', 15 * MIN - 1000)], 'CPI', 'soon'],
    ['15 minutes before it is not yet soon', [event('CPI', 15 * MIN)], 'CPI', 'later'],
    [
      'holidays and all-day events never count',
      [event('Bank Holiday', MIN, { impact: 'Holiday' }), event('All day', MIN, { all_day: 1 }), event('NFP', HOUR)],
      'NFP',
      'later',
    ],
    ['the earliest wins whatever the order given', [event('late', 2 * HOUR), event('early', HOUR)], 'early', 'later'],
  ])('%s', (_, events, title, state) => {
    const next = nextNews(events, NOW);
    expect(next?.next.title ?? null).toBe(title);
    expect(next?.state ?? null).toBe(state);
  });

  it('names every event of the same instant, and only those', () => {
    const next = nextNews(
      [event('Core CPI', 5 * MIN), event('CPI', 5 * MIN, { currency: 'EUR' }), event('PPI', 5 * MIN + 1)],
      NOW,
    )!;
    expect(next.left).toBe(5 * MIN);
    expect(groupText(next.group)).toBe('USD · Core CPI  |  EUR · CPI');
  });
});
