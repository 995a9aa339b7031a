import { describe, expect, it } from 'vitest';
import type { RuleRow } from '../stats/results';
import { accountState } from './accountState';
import { rowsOf, rulesWith } from '../../testing/fixtures/rules';
import type { AccountRules } from './types';

const TODAY = '2024-03-25';
const state = (rules: Partial<AccountRules>, rows: RuleRow[] = [], size: number | null = 50_000, today = TODAY) =>
  accountState(rulesWith(rules), size, rows, today);

describe('accountState without rules', () => {
  it('keeps only the balance path', () => {
    const s = state({ payouts: [{ date: '2024-03-01', amount: 300 }] });
    expect(s).toMatchObject({
      start: 50_000,
      balance: 49_700,
      highWater: 50_000,
      threshold: null,
      locked: false,
      toThreshold: null,
      target: null,
      toTarget: null,
      breachedOn: null,
      today: null,
      dailyBreaches: [],
      maxQty: 0,
      qtyBreaches: 0,
      history: [],
      withdrawn: 300,
      payout: null,
      inactivity: null,
    });
  });

  it.each<[Partial<AccountRules>, number | null, number]>([
    [{}, null, 0],
    [{}, 25_000, 25_000],
    [{ startBalance: 100_000 }, 25_000, 100_000],
    [{ startBalance: 0 }, 25_000, 0],
  ])('starts %j with size %s at %i', (rules, size, start) => {
    expect(state(rules, [], size).start).toBe(start);
  });
});

// One account per drawdown type, start 50,000 and maximum drawdown 2,000, followed day by day through a breach.
describe('drawdown scenarios', () => {
  const days = (s: ReturnType<typeof state>) => s.history.map((p) => [p.day, p.balance, p.threshold]);

  it('static: the threshold never moves; the high-water mark is the best close', () => {
    const s = state(
      { maxDrawdown: 2000 },
      rowsOf(['2024-03-01', [1500]], ['2024-03-04', [+900, -2900]], ['2024-03-05', [-1500]], ['2024-03-06', [600]]),
    );
    expect(days(s)).toEqual([
      ['2024-03-01', 51_500, 48_000],
      ['2024-03-04', 49_500, 48_000],
      ['2024-03-05', 48_000, 48_000],
      ['2024-03-06', 48_600, 48_000],
    ]);
    expect(s).toMatchObject({ highWater: 51_500, breachedOn: '2024-03-05', toThreshold: 600, locked: false });
  });

  it('eod: the threshold trails each close, not the peaks within a day', () => {
    const s = state(
      { maxDrawdown: 2000, drawdownType: 'eod' },
      rowsOf(
        ['2024-03-01', [1500, -500]],
        ['2024-03-04', [{ netPnl: 2000, peakOpen: 3000 }, -2500]],
        ['2024-03-05', [300]],
        ['2024-03-06', [-1900]],
      ),
    );
    expect(days(s)).toEqual([
      ['2024-03-01', 51_000, 49_000],
      ['2024-03-04', 50_500, 49_000],
      ['2024-03-05', 50_800, 49_000],
      ['2024-03-06', 48_900, 49_000],
    ]);
    expect(s).toMatchObject({ highWater: 51_000, breachedOn: '2024-03-06' });
  });

  it('eod: a balance below the threshold within a day breaches even if the day closes above it', () => {
    const s = state({ maxDrawdown: 2000, drawdownType: 'eod' }, rowsOf(['2024-03-01', [-2100, 500]]));
    expect(s.breachedOn).toBe('2024-03-01');
    expect(days(s)).toEqual([['2024-03-01', 48_400, 48_000]]);
  });

  it('intraday: every trade trails, counting its best open profit', () => {
    const s = state(
      { maxDrawdown: 2000, drawdownType: 'intraday' },
      rowsOf(
        ['2024-03-01', [{ netPnl: 300, peakOpen: 800 }]],
        [
          '2024-03-04',
          [
            { netPnl: 1000, peakOpen: 1200 },
            { netPnl: -1000, peakOpen: -50 },
          ],
        ],
        ['2024-03-05', [{ netPnl: -800 }]],
      ),
    );
    expect(days(s)).toEqual([
      ['2024-03-01', 50_300, 48_800],
      ['2024-03-04', 50_300, 49_500],
      ['2024-03-05', 49_500, 49_500],
    ]);
    expect(s).toMatchObject({ highWater: 51_500, breachedOn: '2024-03-05', toThreshold: 0 });
  });

  it('intraday: one row +300 with an open peak of 800', () => {
    const s = state(
      { maxDrawdown: 2000, drawdownType: 'intraday' },
      rowsOf(['2024-03-01', [{ netPnl: 300, peakOpen: 800 }]]),
    );
    expect(s).toMatchObject({ highWater: 50_800, threshold: 48_800, balance: 50_300 });
  });

  it.each<[string, AccountRules['drawdownType'], number, number, boolean]>([
    ['eod stops at the lock level', 'eod', 50_100, 50_100, true],
    ['intraday stops at the lock level', 'intraday', 50_100, 50_100, true],
    ['static ignores the lock level', 'static', 50_100, 48_000, false],
    ['a lock below the threshold never pulls it down', 'eod', 47_000, 48_000, true],
  ])('%s', (_, drawdownType, trailLockAt, threshold, locked) => {
    const s = state({ maxDrawdown: 2000, drawdownType, trailLockAt }, rowsOf(['2024-03-01', [3000]]));
    expect(s).toMatchObject({ threshold, locked, highWater: 53_000 });
  });

  it('keeps a locked threshold through later losses and judges the breach against it', () => {
    const s = state(
      { maxDrawdown: 2000, drawdownType: 'eod', trailLockAt: 50_000 },
      rowsOf(['2024-03-01', [2500]], ['2024-03-04', [-2400]], ['2024-03-05', [-100]]),
    );
    expect(days(s)).toEqual([
      ['2024-03-01', 52_500, 50_000],
      ['2024-03-04', 50_100, 50_000],
      ['2024-03-05', 50_000, 50_000],
    ]);
    expect(s).toMatchObject({ locked: true, breachedOn: '2024-03-05' });
  });

  it('judges the threshold to the cent, not to binary noise', () => {
    // 50,000 - 0.1 - 0.2 - 1999.7 lands on 48,000 only after rounding away 1e-11 of noise.
    const s = state({ maxDrawdown: 2000 }, rowsOf(['2024-03-01', [-0.1, -0.2, -1999.7]]));
    expect(s.breachedOn).toBe('2024-03-01');
  });
});

describe('payouts on the balance path', () => {
  const rows = rowsOf(['2024-03-01', [1000]], ['2024-03-04', [500]]);

  it('applies a payout dated on a trading day after that day, before the next one', () => {
    const s = state({ payouts: [{ date: '2024-03-01', amount: 400 }] }, rows);
    expect(s.history).toEqual([
      { day: '2024-03-01', balance: 51_000, threshold: null },
      { day: '2024-03-04', balance: 51_100, threshold: null },
    ]);
  });

  it('applies a payout after the last day at the end, shown in the last point', () => {
    const s = state(
      {
        payouts: [
          { date: '2024-03-10', amount: 400 },
          { date: '2024-02-01', amount: 100 },
        ],
      },
      rows,
    );
    expect(s.history.map((p) => p.balance)).toEqual([50_900, 51_000]);
    expect(s).toMatchObject({ balance: 51_000, withdrawn: 500 });
  });

  it('dates a breach caused by a payout on the payout, and keeps the first breach', () => {
    const s = state(
      { maxDrawdown: 2000, payouts: [{ date: '2024-03-02', amount: 3000 }] },
      rowsOf(['2024-03-01', [1000]], ['2024-03-04', [5000]], ['2024-03-05', [-6000]]),
    );
    expect(s.breachedOn).toBe('2024-03-02');
  });

  it('leaves out payouts before the start date', () => {
    const s = state(
      { startDate: '2024-03-04', profitTarget: 100, payoutMin: 1, payouts: [{ date: '2024-03-01', amount: 400 }] },
      rows,
    );
    expect(s).toMatchObject({ balance: 50_500, withdrawn: 0, payout: { n: 1 } });
    expect(s.history).toEqual([{ day: '2024-03-04', balance: 50_500, threshold: null }]);
  });
});

describe('daily loss limit, contracts and today', () => {
  const rows = rowsOf(
    [
      '2024-03-04',
      [
        { netPnl: -300, qty: 2 },
        { netPnl: -200, qty: 6 },
      ],
    ],
    [
      '2024-03-05',
      [
        { netPnl: -0.1, qty: 5 },
        { netPnl: -0.2, qty: 1 },
      ],
    ],
    [
      '2024-03-06',
      [
        { netPnl: -600, qty: 7 },
        { netPnl: 80, qty: 1 },
      ],
    ],
    ['2024-03-07', [{ netPnl: 50, qty: 1 }]],
  );

  it.each<[number | null, string[]]>([
    [null, []],
    [500, ['2024-03-06']],
    [0.3, ['2024-03-04', '2024-03-06']],
    [0, ['2024-03-04', '2024-03-05', '2024-03-06']],
  ])('limit %s breaches %j', (dailyLossLimit, breaches) => {
    expect(state({ dailyLossLimit }, rows).dailyBreaches).toEqual(breaches);
  });

  it('lists breaches in the order the days first appear by exit time', () => {
    const late = rowsOf(['2024-03-09', [-10]], ['2024-03-08', [-10]]);
    expect(state({ dailyLossLimit: 5 }, late).dailyBreaches).toEqual(['2024-03-09', '2024-03-08']);
  });

  it.each<[number | null, number]>([
    [null, 0],
    [5, 2],
    [7, 0],
    [0, 7],
  ])('contract limit %s: %i breaches', (maxContracts, qtyBreaches) => {
    expect(state({ maxContracts }, rows)).toMatchObject({ maxQty: 7, qtyBreaches });
  });

  it('gives today its net result only when today has rows', () => {
    expect(state({}, rows, null, '2024-03-06').today).toEqual({ day: '2024-03-06', net: -520 });
    expect(state({}, rows, null, '2024-03-08').today).toBeNull();
  });

  it('sorts the rows it is given by exit time, without changing the list', () => {
    const shuffled = [3, 0, 6, 1, 5, 2, 4].map((i) => rows[i]!);
    const copy = structuredClone(shuffled);
    expect(state({ maxDrawdown: 500, dailyLossLimit: 100 }, shuffled)).toEqual(
      state({ maxDrawdown: 500, dailyLossLimit: 100 }, rows),
    );
    expect(shuffled).toEqual(copy);
  });
});

describe('target', () => {
  it.each<[number | null, number | null, number | null]>([
    [null, null, null],
    [3000, 53_000, 2500],
    [0, 50_000, -500],
  ])('profit target %s', (profitTarget, target, toTarget) => {
    expect(state({ profitTarget }, rowsOf(['2024-03-01', [500]]))).toMatchObject({ target, toTarget });
  });
});

describe('determinism', () => {
  it('gives the same state for the same input', () => {
    const rules: Partial<AccountRules> = {
      maxDrawdown: 2000,
      drawdownType: 'intraday',
      profitTarget: 1000,
      payoutCaps: [500],
      consistencyPct: 30,
      inactivityTrades: 2,
      inactivityDays: 10,
      dailyLossLimit: 400,
    };
    const rows = rowsOf(['2024-03-01', [{ netPnl: 700, peakOpen: 900 }, -450]], ['2024-03-04', [900.55]]);
    expect(JSON.stringify(state(rules, rows))).toBe(JSON.stringify(state(rules, rows.slice())));
  });
});
