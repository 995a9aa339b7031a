import { describe, expect, it } from 'vitest';
import { accountState } from './accountState';
import { consistencyState } from './consistency';
import { rowsOf, rulesWith } from '../../testing/fixtures/rules';
import type { AccountRules, Payout } from './types';

/** The payout state of a 50,000 account with a target of 3,000, one trading day per result. */
const payoutOf = (rules: Partial<AccountRules>, results: number[], payouts: Payout[] = []) =>
  accountState(
    rulesWith({ profitTarget: 3000, ...rules, payouts }),
    50_000,
    rowsOf(...results.map((result, i): [string, number[]] => [`2024-03-1${i}`, [result]])),
    '2024-03-25',
  ).payout;

const paid = (count: number): Payout[] =>
  Array.from({ length: count }, (_, i) => ({ date: `2024-02-0${i + 1}`, amount: 100 }));

describe('payoutState', () => {
  it('caps the first payout and reaches 100 % at the goal', () => {
    expect(payoutOf({ payoutCaps: [1000, 2000] }, [4500])).toEqual({
      n: 1,
      cap: 1000,
      available: 1000,
      goal: 54_000,
      pct: 100,
      min: 0,
      ready: true,
      consistency: null,
    });
  });

  it.each([
    [1, 2, 2000],
    [3, 4, 2000],
  ])('after %i counted payouts the next is number %i with cap %i', (count, n, cap) => {
    expect(payoutOf({ payoutCaps: [1000, 0, 2000] }, [4500], paid(count))).toMatchObject({ n, cap });
  });

  it('without caps measures progress against the minimum', () => {
    expect(payoutOf({ payoutMin: 500 }, [3300])).toMatchObject({
      cap: Infinity,
      available: 300,
      goal: 53_500,
      pct: 60,
      min: 500,
      ready: false,
    });
    expect(payoutOf({ payoutMin: 500 }, [3700])).toMatchObject({ available: 700, goal: 53_700, pct: 100, ready: true });
  });

  it.each<[string, Partial<AccountRules>, number[], Payout[], object | null]>([
    ['no target', { profitTarget: null, payoutCaps: [1000] }, [4000], [], null],
    ['neither caps nor a minimum', { payoutCaps: [0, -5] }, [4000], [], null],
    ['below the target before any payout', { payoutCaps: [1000] }, [2000], [], null],
    [
      'below the target after a payout',
      { payoutCaps: [1000] },
      [2000],
      paid(1),
      { available: 0, ready: false, pct: 0 },
    ],
    ['exactly at the target', { payoutCaps: [1000] }, [3000], [], { available: 0, ready: false, goal: 54_000 }],
    ['a cent above the target', { payoutCaps: [1000] }, [3000.01], [], { ready: true, pct: 0 }],
    ['half a percent of the cap', { payoutCaps: [1000] }, [3005], [], { pct: 1 }],
    ['minimum 0 and nothing available', { payoutMin: 0 }, [3000], [], { pct: 0, goal: 53_000, ready: false }],
  ])('%s', (_, rules, results, payouts, expected) => {
    const state = payoutOf(rules, results, payouts);
    if (expected == null) expect(state).toBeNull();
    else expect(state).toMatchObject(expected);
  });

  it('holds a payout back until consistency is met', () => {
    const rules = { payoutCaps: [1000], consistencyPct: 50 };
    expect(payoutOf(rules, [3000, 1500])).toMatchObject({ ready: false, consistency: { ok: false } });
    expect(payoutOf({ ...rules, consistencyPct: 80 }, [3000, 1500])).toMatchObject({ ready: true });
    expect(payoutOf({ ...rules, consistencyPct: 0 }, [3000, 1500])).toMatchObject({ consistency: null });
  });
});

describe('consistencyState', () => {
  const nets = new Map([
    ['2024-03-01', 5000],
    ['2024-03-04', 600],
    ['2024-03-05', -100],
    ['2024-03-06', 200],
    ['2024-03-07', 100],
  ]);

  it.each<[string, number | null, string | null, object | null]>([
    [
      'days since the last payout',
      50,
      '2024-03-04',
      { pct: 50, profit: 800, bestDay: 600, ok: false, needProfit: 1200 },
    ],
    ['every day without payouts', 90, null, { profit: 5800, bestDay: 5000, ok: true }],
    ['no day since the last payout', 50, '2024-03-10', { profit: 0, bestDay: 0, ok: false, needProfit: 0 }],
    ['a best day exactly at the share', 75, '2024-03-04', { ok: true }],
    ['no rule', null, null, null],
    ['a rule of 0', 0, null, null],
  ])('%s', (_, pct, since, expected) => {
    const state = consistencyState(pct, nets, since);
    if (expected == null) expect(state).toBeNull();
    else expect(state).toMatchObject(expected);
  });

  it('counts the best day as at least 0 when every day lost', () => {
    expect(consistencyState(40, new Map([['2024-03-01', -50]]), null)).toEqual({
      pct: 40,
      bestDay: 0,
      profit: -50,
      ok: false,
      needProfit: 0,
    });
  });

  it('reproduces 600, 200 and 100 since the last payout', () => {
    const state = accountState(
      rulesWith({
        profitTarget: 100,
        payoutCaps: [500],
        consistencyPct: 50,
        payouts: [{ date: '2024-03-02', amount: 1 }],
      }),
      50_000,
      rowsOf(['2024-03-01', [700]], ['2024-03-04', [600]], ['2024-03-05', [200]], ['2024-03-06', [100]]),
      '2024-03-25',
    );
    expect(state.payout?.consistency).toEqual({ pct: 50, bestDay: 600, profit: 900, ok: false, needProfit: 1200 });
  });
});
