import { describe, expect, it } from 'vitest';
import { addDays } from '../../data/demo/calendar';
import { generateDemo } from '../../data/demo/generator';
import { demoAccountRows, simulatePayouts } from './accountRows';
import type { DemoRuleParams } from './params';

const params: DemoRuleParams = {
  profitTarget: 1_000,
  maxDrawdown: 2_000,
  drawdownType: 'eod',
  trailLockAt: 50_100,
  payoutCaps: [600, 800],
  maxPayouts: 2,
  cost: 100,
};
const daysOf = (n: number) => Array.from({ length: n }, (_, i) => addDays('2026-01-05', i));

describe('simulatePayouts', () => {
  it.each([
    {
      case: 'caps in turn, ten trading days apart, stopping at the most payouts',
      running: [100, 2000, 2500, 2600, 2700, 2800, 2900, 3000, 3100, 3200, 3300, 3400, 3500, 3600, 3700, 5000],
      expected: [
        { day: 1, amount: 600 },
        { day: 11, amount: 800 },
      ],
    },
    { case: 'a later drawdown holding every payout back', running: [2000, 3000, 4000, 1500], expected: [] },
    {
      case: 'the amount rounded down to hundreds',
      running: [500, 2755, 2755],
      caps: [2000],
      expected: [{ day: 1, amount: 1500 }],
    },
  ])('$case', ({ running, caps, expected }) => {
    const days = daysOf(running.length);
    const payouts = simulatePayouts(days, running, { ...params, payoutCaps: caps ?? params.payoutCaps });
    expect(payouts).toEqual(expected.map(({ day, amount }) => ({ date: addDays(days[day]!, 1), amount })));
  });
});

describe('demoAccountRows', () => {
  it.each(['2025-07-01', '2026-03-11', '2026-12-15', '2027-05-20'])(
    'keeps every payout within the rules of its account (anchor %s)',
    (anchor) => {
      const payouts = demoAccountRows(generateDemo(anchor)).map((row) => row.rules!.payouts);
      const [first, second, evaluation] = payouts;
      expect(first!.length).toBeLessThanOrEqual(2);
      expect(second!.length).toBeLessThanOrEqual(1);
      expect(evaluation).toEqual([]);
      for (const { date, amount } of [...first!, ...second!]) {
        expect(amount).toBeGreaterThanOrEqual(500);
        expect(amount % 100).toBe(0);
        expect(date < anchor || date === anchor).toBe(true);
      }
    },
  );

  it('gives the funded accounts payouts in a generated history', () => {
    const [first] = demoAccountRows(generateDemo('2026-03-11')).map((row) => row.rules!.payouts);
    expect(first!.length).toBeGreaterThan(0);
  });
});
