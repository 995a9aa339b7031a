import { describe, expect, it } from 'vitest';
import { defaultRules, hasRules, parseRules, stringifyRules } from './stored';
import type { AccountRules } from './types';

describe('parseRules', () => {
  it.each<[string, string | null | undefined, number | null | undefined]>([
    ['an offset above a start balance', '{"startBalance":50000,"trailLockOffset":100}', 50_100],
    ['an offset entered as a balance', '{"startBalance":50000,"trailLockOffset":50100}', 50_100],
    ['an offset of exactly half the start', '{"startBalance":50000,"trailLockOffset":25000}', 75_000],
    ['an offset without a start balance', '{"startBalance":null,"trailLockOffset":100}', 100],
    ['a stored lock over an offset', '{"startBalance":50000,"trailLockAt":51000,"trailLockOffset":100}', 51_000],
    ['a null offset', '{"startBalance":50000,"trailLockOffset":null}', null],
  ])('converts %s', (_, text, lockAt) => {
    const rules = parseRules(text);
    expect(rules?.trailLockAt).toBe(lockAt);
    expect(rules).not.toHaveProperty('trailLockOffset');
  });

  it.each([[null], [undefined], [''], ['null'], ['{not json'], ['42'], ['[1,2]'], ['"text"']])(
    'gives no rules for %s',
    (text) => {
      expect(parseRules(text)).toBeNull();
    },
  );

  it('lays stored keys over the defaults, keeping nulls, unknown keys and empty lists', () => {
    const rules = parseRules(
      '{"maxDrawdown":2000,"drawdownType":"eod","payoutCaps":null,"startDate":null,"x":{"a":1}}',
    );
    expect(rules).toEqual({
      ...defaultRules,
      maxDrawdown: 2000,
      drawdownType: 'eod',
      x: { a: 1 },
    });
    expect(parseRules('{}')).toEqual(defaultRules);
  });

  it('gives each record lists of its own, never the defaults', () => {
    const first = parseRules('{}')!;
    first.payoutCaps.push(1000);
    first.payouts.push({ date: '2024-03-01', amount: 500 });
    expect(parseRules('{"payouts":null}')).toMatchObject({ payoutCaps: [], payouts: [] });
    expect(defaultRules).toMatchObject({ payoutCaps: [], payouts: [] });
  });
});

describe('stringifyRules', () => {
  it('writes every known key in order, then unknown keys, never the legacy offset', () => {
    const rules = {
      x: 1,
      trailLockOffset: 100,
      ...defaultRules,
      profitTarget: 3000,
      payouts: [{ amount: 500, date: '2024-03-01' }],
    } as AccountRules;
    expect(stringifyRules(rules)).toBe(
      '{"startBalance":null,"startDate":null,"profitTarget":3000,"maxDrawdown":null,"drawdownType":"static",' +
        '"trailLockAt":null,"dailyLossLimit":null,"maxContracts":null,"inactivityTrades":null,' +
        '"inactivityDays":null,"inactivityMinResult":null,"payoutCaps":[],' +
        '"payouts":[{"date":"2024-03-01","amount":500}],"payoutMin":null,"consistencyPct":null,"cost":null,"x":1}',
    );
  });

  it('reads back what it writes', () => {
    const rules = { ...defaultRules, maxDrawdown: 2500, payoutCaps: [1000, 2000], future: 'kept' } as AccountRules;
    expect(parseRules(stringifyRules(rules))).toEqual(rules);
  });
});

describe('hasRules', () => {
  it.each<[string, Partial<AccountRules> | null, boolean]>([
    ['no rules', null, false],
    ['only defaults', {}, false],
    [
      'start, dates, payouts, cost and payout rules only',
      {
        startBalance: 50_000,
        startDate: '2024-01-01',
        payouts: [{ date: '2024-02-01', amount: 10 }],
        cost: 150,
        payoutCaps: [1000],
        payoutMin: 500,
        consistencyPct: 40,
        inactivityDays: 30,
        trailLockAt: 1,
      },
      false,
    ],
    ['a profit target', { profitTarget: 0 }, true],
    ['a maximum drawdown', { maxDrawdown: 2000 }, true],
    ['a daily loss limit', { dailyLossLimit: 500 }, true],
    ['a contract limit', { maxContracts: 5 }, true],
    ['an activity rule', { inactivityTrades: 1 }, true],
  ])('%s', (_, fields, expected) => {
    expect(hasRules(fields && { ...defaultRules, ...fields })).toBe(expected);
  });
});
