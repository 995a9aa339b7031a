import { describe, expect, it } from 'vitest';
import { accountState } from './accountState';
import { rowsOf, rulesWith } from '../../testing/fixtures/rules';
import { inactivityStatus } from './inactivity';
import type { AccountRules } from './types';

const activity = { inactivityTrades: 2, inactivityDays: 30 };
const threeDays = rowsOf(['2024-03-20', [10]], ['2024-03-01', [-5]], ['2024-03-10', [0]]);

describe('inactivityStatus', () => {
  it.each<[string, Partial<AccountRules>, string, object | null]>([
    [
      'the second most recent trade sets the deadline',
      {},
      '2024-03-25',
      { recent: 3, needed: 2, deadline: '2024-04-09', daysLeft: 15 },
    ],
    ['a passed deadline is negative', {}, '2024-04-12', { recent: 1, deadline: '2024-04-09', daysLeft: -3 }],
    [
      'only trades reaching the minimum result qualify',
      { inactivityMinResult: 0 },
      '2024-03-25',
      { recent: 2, deadline: '2024-04-09' },
    ],
    [
      'too few qualifying trades count from the start day',
      { inactivityMinResult: 5 },
      '2024-03-25',
      { recent: 1, deadline: '2024-04-04', daysLeft: 10 },
    ],
    ['no trade count', { inactivityTrades: null }, '2024-03-25', null],
    ['no day span', { inactivityDays: 0 }, '2024-03-25', null],
  ])('%s', (_, rules, today, expected) => {
    const state = inactivityStatus(rulesWith({ ...activity, ...rules }), threeDays, '2024-03-05', today);
    if (expected == null) expect(state).toBeNull();
    else expect(state).toMatchObject(expected);
  });

  it('leaves a trade exactly D days ago out of the recent count', () => {
    const state = inactivityStatus(
      rulesWith(activity),
      rowsOf(['2024-02-24', [1]], ['2024-02-25', [1]]),
      '2024-01-01',
      '2024-03-25',
    );
    expect(state?.recent).toBe(1);
  });
});

describe('inactivity in accountState', () => {
  const rows = rowsOf(['2024-03-10', [1]]);

  it.each<[string, string | null, string]>([
    ['counts from the start date', '2024-03-05', '2024-04-04'],
    ['counts from the first row without one', null, '2024-04-09'],
  ])('%s', (_, startDate, deadline) => {
    expect(accountState(rulesWith({ ...activity, startDate }), null, rows, '2024-03-25').inactivity?.deadline).toBe(
      deadline,
    );
  });

  it('leaves rows before the start date out', () => {
    const state = accountState(rulesWith({ ...activity, startDate: '2024-03-11' }), null, rows, '2024-03-25');
    expect(state.inactivity).toMatchObject({ recent: 0, deadline: '2024-04-10' });
  });

  it('counts from today without rows', () => {
    expect(accountState(rulesWith(activity), null, [], '2024-03-25').inactivity).toEqual({
      recent: 0,
      needed: 2,
      deadline: '2024-04-24',
      daysLeft: 30,
    });
  });

  // A day that is no date (a hand-made file name, a hand-edited rule) must not take the status screen down.
  it.each<[string, string | null, string]>([
    ['a row', null, '2025-13-45'],
    ['the start date', '2025-02-30', '2024-03-10'],
  ])('does not throw when %s carries a day that is no date', (_, startDate, rowDay) => {
    const state = accountState(rulesWith({ ...activity, startDate }), null, rowsOf([rowDay, [1]]), '2024-03-25');
    expect(state.inactivity).toMatchObject({ needed: 2 });
  });
});
