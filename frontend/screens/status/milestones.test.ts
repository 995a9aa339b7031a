import { describe, expect, it } from 'vitest';
import type { AccountKind } from '../../data/db/accounts';
import { stringifyRules } from '../../data/rules/stored';
import { rulesWith } from '../../data/rules/fixtures';
import type { AccountRules } from '../../data/rules/types';
import type { ResultTrade } from '../../data/stats/results';
import { accountStatuses } from './accountStatuses';
import { accountMilestones } from './milestones';
import { replay, statusAccount, TODAY } from './statusFixtures';

describe('accountMilestones', () => {
  // One result a day.
  const milestonesOf = (kind: AccountKind, fields: Partial<AccountRules>, results: number[]) => {
    const { rules, state } = replay(fields, ...results.map((result, i) => [`2024-03-0${i + 1}`, [result]] as [string, number[]]));
    return accountMilestones(statusAccount('tv/acc-1', { label: 'Apex 1' }, kind), rules, state);
  };

  it.each<[string, AccountKind, Partial<AccountRules>, number[], object[]]>([
    [
      'evaluation target passed',
      'evaluation',
      { profitTarget: 3000 },
      [3000.5],
      [{ id: 'tv/acc-1:target:0', account: 'tv/acc-1', title: 'Apex 1: has llegado al objetivo', detail: 'Saldo $53.000,50: has superado el objetivo de la evaluación ($53.000,00).' }],
    ],
    [
      'funded buffer reached, then a payout ready with consistency; the buffer comes first',
      'funded',
      { profitTarget: 3000, payoutCaps: [1000], payoutMin: 500, consistencyPct: 60, payouts: [{ date: '2024-02-01', amount: 100 }] },
      [2500, 2000],
      [
        { id: 'tv/acc-1:target:1', title: 'Apex 1: has llegado al colchón', detail: 'Saldo $54.400,00, por encima del colchón de $53.000,00.' },
        { id: 'tv/acc-1:payout2', title: 'Apex 1: ya puedes pedir el payout 2', detail: 'Tienes $1000,00 disponibles (mínimo $500,00) y cumples la consistencia.' },
      ],
    ],
    [
      'live account, payout ready without consistency',
      'live',
      { profitTarget: 3000, payoutMin: 500 },
      [3600],
      [
        { id: 'tv/acc-1:target:0' },
        { id: 'tv/acc-1:payout1', detail: 'Tienes $600,00 disponibles (mínimo $500,00).' },
      ],
    ],
    ['short of the target', 'evaluation', { profitTarget: 3000 }, [2999.99], []],
    ['target passed after touching the threshold', 'evaluation', { profitTarget: 3000, maxDrawdown: 1000 }, [-1000, 4500], []],
    ['payout short of its minimum: only the buffer', 'funded', { profitTarget: 3000, payoutMin: 500 }, [3300], [{ id: 'tv/acc-1:target:0' }]],
  ])('%s', (_, kind, rules, results, expected) => {
    const milestones = milestonesOf(kind, rules, results);
    expect(milestones).toHaveLength(expected.length);
    expected.forEach((fields, i) => expect(milestones[i]).toMatchObject(fields));
  });
});

describe('accountStatuses', () => {
  const rules = stringifyRules(rulesWith({ profitTarget: 3000, maxDrawdown: 2000 }));
  const accounts = [
    statusAccount('a/one', { rules }),
    statusAccount('a/hidden', { rules, hidden: 1 }),
    statusAccount('a/merged', { rules, merged_into: 'a/one' }),
    statusAccount('a/payouts-only', { rules: stringifyRules(rulesWith({ startBalance: 25_000, payoutMin: 500, cost: 99 })) }),
    statusAccount('a/unreadable', { rules: '{not json' }),
    statusAccount('a/none'),
    statusAccount('a/two', { rules, size: 25_000 }),
  ];
  const trade = (account: string, id: string, netPnl: number): ResultTrade => ({
    id: `${account}|MNQ|${id}`, account, day: '2024-03-01', status: 'closed', entryTime: 1, exitTime: 2, netPnl, qty: 1, mfeUsd: null,
  });
  const trades = [trade('a/one', '1', 500), trade('a/two', '2', -200), trade('a/one', '3', 100)];
  const ideal = new Map([['trade|one|MNQ|1', { day: '2024-03-01', account: 'a/one', ideal_pnl: 900 }]]);

  it('keeps the visible, unmerged accounts with rules that count, in the given order', () => {
    const statuses = accountStatuses(accounts, trades, ideal, false, TODAY);
    expect(statuses.map((s) => [s.account.key, s.state.balance])).toEqual([['a/one', 50_600], ['a/two', 24_800]]);
  });

  it('limits the list to the keys given, all when the list is empty', () => {
    expect(accountStatuses(accounts, trades, ideal, false, TODAY, ['a/two', 'a/hidden']).map((s) => s.account.key)).toEqual(['a/two']);
    expect(accountStatuses(accounts, trades, ideal, false, TODAY, [])).toHaveLength(2);
  });

  it('replays the ideal results in perfect mode', () => {
    expect(accountStatuses(accounts, trades, ideal, true, TODAY)[0]!.state.balance).toBe(51_000);
  });
});
