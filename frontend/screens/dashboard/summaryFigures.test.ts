import { describe, expect, it } from 'vitest';
import { dayMistakeKey, tradeMistakeKey } from '../../data/journal/refs';
import { statRows, type MistakeMap } from '../../data/stats/results';
import { trade } from '../../testing/fixtures/summary';
import { rowsWithin } from './summaryFigures';
import { withinPeriod } from './summaryTrades';

describe('rows within a period', () => {
  const trades = [
    trade({ day: '2026-03-02', netPnl: 10 }),
    trade({ day: '2026-03-03', netPnl: -40 }),
    trade({ day: '2026-03-03', netPnl: -20 }),
    trade({ day: '2026-03-04', netPnl: 30 }),
    trade({ day: '2026-03-05', netPnl: -5 }),
  ];
  const mistakes: MistakeMap = new Map([
    // The day of two losers folds into one row in perfect mode.
    [dayMistakeKey('2026-03-03', 'c/a'), { day: '2026-03-03', account: 'c/a', ideal_pnl: 0 }],
    [tradeMistakeKey(trades[4]!.id), { day: '2026-03-05', account: 'c/a', ideal_pnl: 5 }],
  ]);

  it.each([
    [null, null],
    ['2026-03-03', null],
    [null, '2026-03-03'],
    ['2026-03-03', '2026-03-04'],
    ['2026-03-06', null],
  ])('from %s to %s: the rows of the trades within it, day rows included, in the same order', (from, to) => {
    for (const perfect of [false, true]) {
      const all = statRows(trades, mistakes, perfect);
      expect(rowsWithin(all, { from, to })).toEqual(statRows(withinPeriod(trades, { from, to }), mistakes, perfect));
    }
  });
});
