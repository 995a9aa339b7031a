import { describe, expect, it } from 'vitest';
import { feedItem as item } from '../../testing/fixtures/feedItem';
import { normalizeNews } from './normalize';

describe('normalizeNews', () => {
  it('builds the row from a feed item', () => {
    expect(normalizeNews([item({ title: ' CPI m/m ', country: 'usd' })])).toEqual([
      {
        id: 'usd| CPI m/m |2024-03-12',
        title: 'CPI m/m',
        currency: 'USD',
        impact: 'High',
        time: Date.UTC(2024, 2, 12, 12, 30),
        all_day: 0,
        forecast: '0.4%',
        previous: '0.3%',
        actual: null,
      },
    ]);
  });

  it.each([
    ['2024-03-12T08:30:00Z', Date.UTC(2024, 2, 12, 8, 30)],
    ['2024-03-12T08:30:00+01:00', Date.UTC(2024, 2, 12, 7, 30)],
    ['2024-03-12T08:30:00.250-05:00', Date.UTC(2024, 2, 12, 13, 30, 0, 250)],
    ['2024-03-12T08:30+0530', Date.UTC(2024, 2, 12, 3, 0)],
    ['2024-03-12T08:30:00-04', Date.UTC(2024, 2, 12, 12, 30)],
    ['2024-03-12T08:30:00+14:00', Date.UTC(2024, 2, 11, 18, 30)],
    ['2024-03-12T08:30:00-12:00', Date.UTC(2024, 2, 12, 20, 30)],
    // A date alone is midnight UTC whatever the computer's zone, so its day never shifts.
    ['2024-03-12', Date.UTC(2024, 2, 12)],
    ['2024-02-29', Date.UTC(2024, 1, 29)],
  ])('reads %s as an instant', (date, time) => {
    expect(normalizeNews([item({ date })])[0]!.time).toBe(time);
  });

  it('reads a date-time without an offset as local time', () => {
    expect(normalizeNews([item({ date: '2024-03-12T08:30:00' })])[0]!.time).toBe(
      new Date(2024, 2, 12, 8, 30).getTime(),
    );
  });

  it.each([
    ['no title', { title: '' }],
    ['no country', { country: undefined }],
    ['no date', { date: '' }],
    ['a date that is not ISO', { date: 'next Tuesday' }],
    ['a day that does not exist', { date: '2023-02-29' }],
    ['an hour out of range', { date: '2024-03-12T25:00:00Z' }],
    ['an offset beyond +14:00', { date: '2024-03-12T08:30:00+14:01' }],
    ['an offset beyond -14:00', { date: '2024-03-12T08:30:00-1500' }],
    ['an offset with 60 minutes', { date: '2024-03-12T08:30:00+05:60' }],
    ['an offset of 99 hours', { date: '2024-03-12T08:30:00+99' }],
    ['a title that is not text', { title: 42 }],
  ])('drops an item with %s and keeps the order of the rest', (_, over) => {
    const events = normalizeNews([item({ title: 'A' }), item(over), null, item({ title: 'B' })]);
    expect(events.map((e) => e.title)).toEqual(['A', 'B']);
  });

  it.each([
    ['High', 'High'],
    ['Holiday', 'Holiday'],
    ['Medium ', 'Non-Economic'],
    ['high', 'Non-Economic'],
    [undefined, 'Non-Economic'],
  ])('maps impact %j to %s', (impact, stored) => {
    expect(normalizeNews([item({ impact })])[0]!.impact).toBe(stored);
  });

  it.each([
    ['a holiday at 08:30', { impact: 'Holiday', date: '2024-03-12T08:30:00-04:00' }, 1],
    ['a High item at T00:00:00', { impact: 'High', date: '2024-03-12T00:00:00-04:00' }, 1],
    ['a High item at 08:30', { impact: 'High' }, 0],
    ['a High date alone', { impact: 'High', date: '2024-03-12' }, 0],
  ])('flags %s as all-day = %i', (_, over, allDay) => {
    expect(normalizeNews([item(over)])[0]!.all_day).toBe(allDay);
  });

  it('stores empty or absent figures as null and numeric ones as text', () => {
    const [event] = normalizeNews([item({ forecast: '', previous: 0.5, actual: undefined })]);
    expect([event!.forecast, event!.previous, event!.actual]).toEqual([null, '0.5', null]);
  });
});
