import { describe, expect, it } from 'vitest';
import { demoNews } from './news';

const at = (iso: string) => Date.parse(iso);

describe('demoNews', () => {
  it('lays out a month with a rate decision in its fixed order', () => {
    // March 2026: first Friday the 6th, the 10th a Tuesday, the 15th a Sunday; New York on daylight time from the 8th.
    const rows = demoNews('2026-03-01', '2026-03-31');
    expect(rows.map((r) => [r.id, r.time])).toEqual([
      ['demo-2026-03-06-Non-Farm Employment Change', at('2026-03-06T13:30:00Z')],
      ['demo-2026-03-06-Unemployment Rate', at('2026-03-06T13:30:00Z')],
      ['demo-2026-03-10-CPI m/m', at('2026-03-10T12:30:00Z')],
      ['demo-2026-03-10-Core CPI m/m', at('2026-03-10T12:30:00Z')],
      ['demo-2026-03-11-PPI m/m', at('2026-03-11T12:30:00Z')],
      ['demo-2026-03-16-Retail Sales m/m', at('2026-03-16T12:30:00Z')],
      ['demo-2026-03-18-Federal Funds Rate', at('2026-03-18T18:00:00Z')],
      ['demo-2026-03-18-FOMC Statement', at('2026-03-18T18:00:00Z')],
    ]);
    expect(rows[0]).toEqual({
      id: 'demo-2026-03-06-Non-Farm Employment Change',
      title: 'Non-Farm Employment Change',
      currency: 'USD',
      impact: 'High',
      time: at('2026-03-06T13:30:00Z'),
      all_day: 0,
      forecast: null,
      previous: null,
      actual: null,
    });
  });

  it('has no rate decision in February and moves CPI to the first Tuesday or Wednesday from the 10th', () => {
    // February 2025: the 10th is a Monday, so CPI falls on Tuesday the 11th.
    expect(demoNews('2025-02-01', '2025-02-28').map((r) => r.id)).toEqual([
      'demo-2025-02-07-Non-Farm Employment Change',
      'demo-2025-02-07-Unemployment Rate',
      'demo-2025-02-11-CPI m/m',
      'demo-2025-02-11-Core CPI m/m',
      'demo-2025-02-12-PPI m/m',
      'demo-2025-02-17-Retail Sales m/m',
    ]);
  });

  it('keeps only rows from the first to the last day inclusive, across a year end', () => {
    const ids = demoNews('2025-12-10', '2026-01-02').map((r) => r.id);
    expect(ids[0]).toBe('demo-2025-12-10-CPI m/m');
    expect(ids.at(-1)).toBe('demo-2026-01-02-Unemployment Rate');
    expect(ids).toContain('demo-2025-12-17-FOMC Statement');
    expect(ids.some((id) => id.startsWith('demo-2025-12-05'))).toBe(false);
  });
});
