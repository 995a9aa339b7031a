import { describe, expect, it } from 'vitest';
import { contractCode, newYorkToUtc, weekdaysBetween } from './calendar';

describe('newYorkToUtc', () => {
  it.each([
    ['2026-01-15', 9, 31, '2026-01-15T14:31:00.000Z'], // standard time, UTC-5
    ['2026-07-15', 9, 31, '2026-07-15T13:31:00.000Z'], // daylight time, UTC-4
    ['2026-03-06', 14, 0, '2026-03-06T19:00:00.000Z'], // Friday before the spring change
    ['2026-03-09', 14, 0, '2026-03-09T18:00:00.000Z'], // Monday after it
    ['2025-10-31', 8, 30, '2025-10-31T12:30:00.000Z'], // Friday before the autumn change
    ['2025-11-03', 8, 30, '2025-11-03T13:30:00.000Z'], // Monday after it
  ])('%s %i:%i New York', (day, hour, minute, want) => {
    expect(new Date(newYorkToUtc(day, hour, minute)).toISOString()).toBe(want);
  });
});

describe('contractCode', () => {
  it.each([
    ['MNQ', '2026-03-15', 'MNQ-202606-CME'],
    ['MNQ', '2026-03-09', 'MNQ-202603-CME'],
    ['MES', '2026-01-02', 'MES-202603-CME'],
    ['MES', '2025-09-30', 'MES-202512-CME'],
    ['MNQ', '2025-12-09', 'MNQ-202512-CME'],
    ['MNQ', '2025-12-10', 'MNQ-202603-CME'],
  ])('%s on %s', (root, day, want) => expect(contractCode(root, day)).toBe(want));
});

describe('weekdaysBetween', () => {
  it('keeps Monday to Friday across a month end, both ends included', () => {
    expect(weekdaysBetween('2026-02-26', '2026-03-03')).toEqual([
      '2026-02-26',
      '2026-02-27',
      '2026-03-02',
      '2026-03-03',
    ]);
  });
});
