import { describe, expect, it } from 'vitest';
import type { ResultTrade } from '../stats/results';
import { accountStatuses } from './accountStatuses';
import { rulesWith, statusAccount } from '../../testing/fixtures/rules';
import { parseRules } from './stored';

const TODAY = '2024-03-25';

describe('accountStatuses', () => {
  const rules = rulesWith({ profitTarget: 3000, maxDrawdown: 2000 });
  const accounts = [
    statusAccount('a/one', { rules }),
    statusAccount('a/hidden', { rules, hidden: 1 }),
    statusAccount('a/merged', { rules, merged_into: 'a/one' }),
    statusAccount('a/payouts-only', { rules: rulesWith({ startBalance: 25_000, payoutMin: 500, cost: 99 }) }),
    statusAccount('a/unreadable', { rules: parseRules('{not json') }),
    statusAccount('a/none'),
    statusAccount('a/two', { rules, size: 25_000 }),
  ];
  const trade = (account: string, id: string, netPnl: number): ResultTrade => ({
    id: `${account}|MNQ|${id}`,
    account,
    day: '2024-03-01',
    status: 'closed',
    entryTime: 1,
    exitTime: 2,
    netPnl,
    qty: 1,
    mfeUsd: null,
  });
  const trades = [trade('a/one', '1', 500), trade('a/two', '2', -200), trade('a/one', '3', 100)];
  const ideal = new Map([['trade|one|MNQ|1', { day: '2024-03-01', account: 'a/one', ideal_pnl: 900 }]]);

  it('keeps the visible, unmerged accounts with rules that count, in the given order', () => {
    const statuses = accountStatuses(accounts, trades, ideal, false, TODAY);
    expect(statuses.map((s) => [s.account.key, s.state.balance])).toEqual([
      ['a/one', 50_600],
      ['a/two', 24_800],
    ]);
  });

  it('limits the list to the keys given, all when the list is empty', () => {
    expect(
      accountStatuses(accounts, trades, ideal, false, TODAY, ['a/two', 'a/hidden']).map((s) => s.account.key),
    ).toEqual(['a/two']);
    expect(accountStatuses(accounts, trades, ideal, false, TODAY, [])).toHaveLength(2);
  });

  it('replays the ideal results in perfect mode', () => {
    expect(accountStatuses(accounts, trades, ideal, true, TODAY)[0]!.state.balance).toBe(51_000);
  });

  it.each([
    ['the rules', [statusAccount('a/one', { rules: rulesWith({ ...rules, startBalance: 40_000 }) })], ideal, 41_000],
    [
      'the mistakes',
      accounts,
      new Map([['trade|one|MNQ|1', { ...ideal.get('trade|one|MNQ|1')!, ideal_pnl: 700 }]]),
      50_800,
    ],
  ])('replays the same trades again when only %s change', (_, edited, mistakes, balance) => {
    accountStatuses(accounts, trades, ideal, true, TODAY);
    expect(accountStatuses(edited, trades, mistakes, true, TODAY)[0]!.state.balance).toBe(balance);
  });
});
