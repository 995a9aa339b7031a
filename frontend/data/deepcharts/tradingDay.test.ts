import { describe, expect, it, vi } from 'vitest';
import { tradingDay } from './tradingDay';

const at = (iso: string) => Date.parse(iso);

describe('tradingDay', () => {
  it.each([
    // Daylight saving time (UTC-5): the session closes at 22:00 UTC.
    ['2025-03-14T21:59:59.999Z', '2025-03-14'],
    ['2025-03-14T22:00:00.000Z', '2025-03-15'],
    // Standard time (UTC-6): at 23:00 UTC. Friday evening belongs to Saturday, Sunday evening to Monday.
    ['2025-01-10T22:59:59.999Z', '2025-01-10'],
    ['2025-01-10T23:00:00.000Z', '2025-01-11'],
    ['2025-01-12T23:00:00.000Z', '2025-01-13'],
    // Spring forward on 2025-03-09 at 02:00 CST = 08:00 UTC.
    ['2025-03-09T07:59:59.999Z', '2025-03-09'],
    ['2025-03-09T08:00:00.000Z', '2025-03-09'],
    ['2025-03-09T21:59:59.999Z', '2025-03-09'],
    ['2025-03-09T22:00:00.000Z', '2025-03-10'],
    // Fall back on 2025-11-02: 01:30 happens twice, the close is at 23:00 UTC again.
    ['2025-11-02T06:30:00.000Z', '2025-11-02'],
    ['2025-11-02T07:30:00.000Z', '2025-11-02'],
    ['2025-11-02T22:59:59.999Z', '2025-11-02'],
    ['2025-11-02T23:00:00.000Z', '2025-11-03'],
    // Month, year and leap-day rollovers.
    ['2024-12-31T23:00:00.000Z', '2025-01-01'],
    ['2024-02-28T23:00:00.000Z', '2024-02-29'],
    ['2024-12-31T22:59:59.999Z', '2024-12-31'],
    ['2025-01-01T05:59:59.999Z', '2025-01-01'],
  ])('gives %s the day %s', (iso, day) => {
    expect(tradingDay(at(iso))).toBe(day);
  });

  it('builds no formatter per call', () => {
    const construct = vi.spyOn(Intl, 'DateTimeFormat');
    for (let i = 0; i < 100; i++) tradingDay(at('2025-03-14T12:00:00Z') + i * 3_600_000);
    expect(construct).not.toHaveBeenCalled();
    construct.mockRestore();
  });
});
