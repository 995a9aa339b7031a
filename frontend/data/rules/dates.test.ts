import { describe, expect, it } from 'vitest';
import { addDays, daysBetween, isCalendarDay } from './dates';

describe('calendar days (Europe/Madrid)', () => {
  it.each([
    ['2024-03-25', 15, '2024-04-09'],
    ['2024-03-30', 1, '2024-03-31'],
    ['2024-03-31', 1, '2024-04-01'],
    ['2024-10-27', 1, '2024-10-28'],
    ['2024-03-01', -1, '2024-02-29'],
    ['2024-12-31', 1, '2025-01-01'],
    ['2024-03-05', 0, '2024-03-05'],
  ])('addDays(%s, %i) = %s', (day, n, expected) => {
    expect(addDays(day, n)).toBe(expected);
  });

  it.each([
    ['2024-03-25', '2024-04-09', 15],
    ['2024-04-09', '2024-03-25', -15],
    ['2024-03-30', '2024-04-01', 2],
    ['2024-10-26', '2024-10-28', 2],
    ['2023-01-01', '2024-01-01', 365],
  ])('daysBetween(%s, %s) = %i', (from, to, expected) => {
    expect(daysBetween(from, to)).toBe(expected);
  });

  // Engines disagree on "2025-02-30" (one rolls it to March, another refuses it); here it is no day anywhere.
  it.each(['2025-13-45', '2025-02-30', '2023-02-29', '2025-00-10', '2025-04-31', '', 'hoy', '2025-3-5'])(
    '%j is no calendar day, and the helpers give it back rather than throwing',
    (day) => {
      expect(isCalendarDay(day)).toBe(false);
      expect(addDays(day, 30)).toBe(day);
      expect(daysBetween('2025-01-01', day)).toBeNaN();
    },
  );

  it('gives the day back when the step leaves the calendar', () => {
    expect(addDays('2024-03-05', 1e12)).toBe('2024-03-05');
    expect(isCalendarDay('2024-02-29')).toBe(true);
  });
});
