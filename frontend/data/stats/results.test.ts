import { describe, expect, it } from 'vitest';
import { dayMistakeKey, normalizeRef, tradeMistakeKey } from '../journal/refs';
import { hasIdealResults, idealPnlOf, ruleRows, statRows, type ResultMistake, type ResultTrade } from './results';

let seq = 0;
function trade(over: Partial<ResultTrade> = {}): ResultTrade {
  seq += 1;
  const entryTime = over.entryTime ?? 1_700_000_000_000 + seq * 60_000;
  return {
    id: `conn/A|MNQ|${entryTime}`,
    day: '2024-03-05',
    account: 'conn/A',
    status: 'closed',
    entryTime,
    exitTime: entryTime + 30_000,
    netPnl: 10,
    qty: 1,
    mfeUsd: null,
    ...over,
  } as ResultTrade;
}

const dayMistake = (day: string, account: string, ideal: number | null): [string, ResultMistake] => [
  dayMistakeKey(day, account),
  { day, account, ideal_pnl: ideal },
];
const tradeMistake = (t: ResultTrade, ideal: number | null): [string, ResultMistake] => [
  tradeMistakeKey(t.id),
  { day: t.day, account: t.account, ideal_pnl: ideal },
];

describe('mistake keys', () => {
  it.each([
    ['trade', 'live/acc01|MNQ-202503-CME|1700000000000', 'acc01|MNQ-202503-CME|1700000000000'],
    ['trade', 'acc01|MNQ-202503-CME|1700000000000', 'acc01|MNQ-202503-CME|1700000000000'],
    ['trade', 'acc01|MNQ/X|1', 'acc01|MNQ/X|1'],
    ['trade', 'conn/acc', 'acc'],
    ['day', 'live/acc01|x', 'live/acc01|x'],
  ])('normalizeRef(%s, %s) = %s', (scope, ref, expected) => {
    expect(normalizeRef(scope, ref)).toBe(expected);
  });

  it('keys a trade mistake by the reference, whether given the id or the reference', () => {
    expect(tradeMistakeKey('live/acc01|MNQ|5')).toBe('trade|acc01|MNQ|5');
    expect(tradeMistakeKey('acc01|MNQ|5')).toBe('trade|acc01|MNQ|5');
    expect(dayMistakeKey('2024-03-05', 'live/acc01')).toBe('2024-03-05|live/acc01');
  });
});

describe('statRows', () => {
  const a1 = trade({ netPnl: -50, exitTime: 2_000 });
  const a2 = trade({ netPnl: 30, exitTime: 5_000 });
  const b1 = trade({ account: 'conn/B', id: 'conn/B|MNQ|1', netPnl: 70, exitTime: 3_000 });
  const trades = [a1, b1, a2];

  it('carries the trades own results when perfect mode is off, even with ideal results marked', () => {
    const mistakes = new Map([dayMistake(a1.day, 'conn/A', 120), tradeMistake(b1, 5)]);
    const rows = statRows(trades, mistakes, false);
    expect(rows.map((r) => r.netPnl)).toEqual([-50, 70, 30]);
    expect(rows.some((r) => r.adjustment)).toBe(false);
    expect(rows[0]).toEqual({ day: a1.day, entryTime: a1.entryTime, exitTime: 2_000, netPnl: -50 });
  });

  it('folds an account day with an ideal result into one day row at the latest exit', () => {
    const rows = statRows(trades, new Map([dayMistake(a1.day, 'conn/A', 120)]), true);
    expect(rows).toEqual([
      { day: b1.day, entryTime: b1.entryTime, exitTime: 3_000, netPnl: 70 },
      { day: a1.day, entryTime: 5_000, exitTime: 5_000, netPnl: 120, adjustment: true },
    ]);
  });

  it('ignores trade mistakes of a folded day and uses them on other days', () => {
    const other = trade({ day: '2024-03-06', netPnl: 15 });
    const mistakes = new Map([dayMistake(a1.day, 'conn/A', 120), tradeMistake(a2, 999), tradeMistake(other, 40)]);
    const rows = statRows([a1, a2, other], mistakes, true);
    expect(rows.map((r) => r.netPnl)).toEqual([40, 120]);
  });

  it('leaves a day mistake without a result alone and applies the trade mistake', () => {
    const mistakes = new Map([dayMistake(a1.day, 'conn/A', null), tradeMistake(a1, -40)]);
    const rows = statRows(trades, mistakes, true);
    expect(rows.map((r) => r.netPnl)).toEqual([-40, 70, 30]);
    expect(rows.some((r) => r.adjustment)).toBe(false);
  });

  it('emits day rows in first-seen order after the trade rows', () => {
    const b2 = trade({ account: 'conn/B', id: 'conn/B|MNQ|2', day: '2024-03-04', exitTime: 9_000 });
    const mistakes = new Map([dayMistake('2024-03-04', 'conn/B', 1), dayMistake(a1.day, 'conn/A', 2)]);
    const rows = statRows([a1, b2, b1, a2], mistakes, true);
    expect(rows.map((r) => [r.day, r.netPnl, r.exitTime])).toEqual([
      [b1.day, 70, 3_000],
      [a1.day, 2, 5_000],
      ['2024-03-04', 1, 9_000],
    ]);
  });

  it('does not change the list it is given', () => {
    const copy = structuredClone(trades);
    statRows(trades, new Map([dayMistake(a1.day, 'conn/A', 120)]), true);
    expect(trades).toEqual(copy);
  });
});

describe('ruleRows', () => {
  it('keeps only closed trades with a net result and an exit time', () => {
    const rows = ruleRows(
      [
        trade({ status: 'open', exitTime: null, netPnl: 5 }),
        trade({ status: 'open', exitTime: 9, netPnl: 5 }),
        trade({ netPnl: null }),
        trade({ exitTime: null }),
        trade({ netPnl: 12, qty: 3, mfeUsd: 300, exitTime: 7 }),
      ],
      new Map(),
      false,
    );
    expect(rows).toEqual([{ day: '2024-03-05', exitTime: 7, netPnl: 12, qty: 3, peakOpen: 300 }]);
  });

  it('builds a day row with no quantity and no open peak in perfect mode', () => {
    const t1 = trade({ qty: 2, mfeUsd: 80, exitTime: 10 });
    const t2 = trade({ qty: 4, exitTime: 20 });
    const open = trade({ status: 'open', exitTime: null });
    const rows = ruleRows([t1, open, t2], new Map([dayMistake(t1.day, t1.account, -25)]), true);
    expect(rows).toEqual([{ day: t1.day, exitTime: 20, netPnl: -25, qty: 0, peakOpen: null }]);
  });

  it('substitutes a trade ideal result only in perfect mode', () => {
    const t = trade({ netPnl: -100, mfeUsd: 50 });
    const mistakes = new Map([tradeMistake(t, 60)]);
    expect(ruleRows([t], mistakes, true)[0]!.netPnl).toBe(60);
    expect(ruleRows([t], mistakes, false)[0]!.netPnl).toBe(-100);
  });
});

describe('idealPnlOf and hasIdealResults', () => {
  const t = trade();
  it.each<[string, [string, ResultMistake][], number | null, boolean]>([
    ['no mistakes', [], null, false],
    ['only null ideal results', [tradeMistake(t, null), dayMistake(t.day, t.account, null)], null, false],
    ['a trade ideal result', [tradeMistake(t, 0)], 0, true],
    ['a day ideal result', [dayMistake(t.day, t.account, 80)], null, true],
    ['a day ideal result of another account', [dayMistake(t.day, 'conn/Z', 80)], null, false],
  ])('%s', (_, entries, ideal, has) => {
    const mistakes = new Map(entries);
    expect(idealPnlOf(t, mistakes)).toBe(ideal);
    expect(hasIdealResults([t], mistakes)).toBe(has);
  });
});
