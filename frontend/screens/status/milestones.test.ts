import { describe, expect, it } from 'vitest';
import type { AccountKind } from '../../data/db/accounts';
import { statusAccount } from '../../testing/fixtures/rules';
import type { AccountRules } from '../../data/rules/types';
import { accountMilestones } from './milestones';
import { replay } from '../../testing/fixtures/accountStates';

describe('accountMilestones', () => {
  // One result a day.
  const milestonesOf = (kind: AccountKind, fields: Partial<AccountRules>, results: number[]) => {
    const { rules, state } = replay(
      fields,
      ...results.map((result, i) => [`2024-03-0${i + 1}`, [result]] as [string, number[]]),
    );
    return accountMilestones(statusAccount('tv/acc-1', { label: 'Apex 1' }, kind), rules, state);
  };

  it.each<[string, AccountKind, Partial<AccountRules>, number[], object[]]>([
    [
      'evaluation target passed',
      'evaluation',
      { profitTarget: 3000 },
      [3000.5],
      [
        {
          id: 'tv/acc-1:target:0',
          account: 'tv/acc-1',
          title: 'Apex 1: has llegado al objetivo',
          detail: 'Saldo $53.000,50: has superado el objetivo de la evaluación ($53.000,00).',
        },
      ],
    ],
    [
      'funded buffer reached, then a payout ready with consistency; the buffer comes first',
      'funded',
      {
        profitTarget: 3000,
        payoutCaps: [1000],
        payoutMin: 500,
        consistencyPct: 60,
        payouts: [{ date: '2024-02-01', amount: 100 }],
      },
      [2500, 2000],
      [
        {
          id: 'tv/acc-1:target:1',
          title: 'Apex 1: has llegado al colchón',
          detail: 'Saldo $54.400,00, por encima del colchón de $53.000,00.',
        },
        {
          id: 'tv/acc-1:payout2',
          title: 'Apex 1: ya puedes pedir el payout 2',
          detail: 'Tienes $1000,00 disponibles (mínimo $500,00) y cumples la consistencia.',
        },
      ],
    ],
    [
      'live account, payout ready without consistency',
      'live',
      { profitTarget: 3000, payoutMin: 500 },
      [3600],
      [{ id: 'tv/acc-1:target:0' }, { id: 'tv/acc-1:payout1', detail: 'Tienes $600,00 disponibles (mínimo $500,00).' }],
    ],
    ['short of the target', 'evaluation', { profitTarget: 3000 }, [2999.99], []],
    [
      'target passed after touching the threshold',
      'evaluation',
      { profitTarget: 3000, maxDrawdown: 1000 },
      [-1000, 4500],
      [],
    ],
    [
      'payout short of its minimum: only the buffer',
      'funded',
      { profitTarget: 3000, payoutMin: 500 },
      [3300],
      [{ id: 'tv/acc-1:target:0' }],
    ],
  ])('%s', (_, kind, rules, results, expected) => {
    const milestones = milestonesOf(kind, rules, results);
    expect(milestones).toHaveLength(expected.length);
    expected.forEach((fields, i) => expect(milestones[i]).toMatchObject(fields));
  });
});
