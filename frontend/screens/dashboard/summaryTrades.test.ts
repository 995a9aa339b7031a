import { describe, expect, it } from 'vitest';
import { account, trade } from '../../testing/fixtures/summary';
import {
  alphaVsAsset,
  chosenAccountsOf,
  excursionSummary,
  mostTradedRoot,
  ratingOf,
  summedSizeOf,
  unboundedTradesOf,
  visibleAccountsOf,
  withinPeriod,
} from './summaryTrades';

const noNote = () => ({ tagIds: [], rating: null });

describe('accounts of the summary', () => {
  const accounts = [
    account('c/a'),
    account('c/b', { hidden: 1 }),
    account('c/c', { merged_into: 'c/a' }),
    account('c/d'),
  ];
  const visible = visibleAccountsOf(accounts);

  it.each<[string[], string[]]>([
    [[], ['c/a', 'c/d']],
    [['c/d'], ['c/d']],
    [
      ['c/b', 'c/c', 'gone'],
      ['c/a', 'c/d'],
    ],
    [['c/b', 'c/d'], ['c/d']],
  ])('stored %j counts %j', (stored, keys) => {
    expect(chosenAccountsOf(stored, visible).map((a) => a.key)).toEqual(keys);
  });

  it('sums the sizes of the chosen accounts that have trades', () => {
    const chosen = [account('c/a', { size: 50_000 }), account('c/d', { size: 25_000 }), account('c/e', { size: null })];
    expect(summedSizeOf(chosen, [trade(), trade({ account: 'c/e' })])).toBe(50_000);
    expect(summedSizeOf(chosen, [])).toBe(0);
  });
});

describe('summary trades', () => {
  const trades = [
    trade(),
    trade({ status: 'open', exitTime: null, exitPrice: null, netPnl: null }),
    trade({ netPnl: null }),
    trade({ account: 'c/b' }),
    trade({ root: 'MES', day: '2026-03-05' }),
  ];

  it('keeps closed trades with a result of the chosen accounts and roots', () => {
    const filter = { accounts: new Set(['c/a']), roots: [], tags: [], tagMode: 'any' as const };
    expect(unboundedTradesOf(trades, filter, noNote)).toEqual([trades[0], trades[4]]);
    expect(unboundedTradesOf(trades, { ...filter, roots: ['MES'] }, noNote)).toEqual([trades[4]]);
  });

  it('filters by tags through the notes', () => {
    const filter = { accounts: new Set(['c/a']), roots: [], tags: [7], tagMode: 'any' as const };
    const getNote = (scope: string, ref: string) => ({
      tagIds: scope === 'day' && ref === '2026-03-05' ? [7] : [],
      rating: null,
    });
    expect(unboundedTradesOf(trades, filter, getNote)).toEqual([trades[4]]);
  });

  it('bounds the period inclusively, open where a bound is null', () => {
    expect(withinPeriod(trades, { from: '2026-03-03', to: null })).toEqual([trades[4]]);
    expect(withinPeriod(trades, { from: '2026-03-02', to: '2026-03-02' })).toHaveLength(4);
    expect(withinPeriod(trades, { from: null, to: null })).toHaveLength(5);
  });
});

describe('summary figures', () => {
  it('averages the excursions of trades that have both and the capture of the winners', () => {
    const summary = excursionSummary([
      trade({ mae: 4, mfe: 20, points: 20, closedQty: 2, netPnl: 40 }), // 10 of 20 per contract: 0.5
      trade({ mae: 8, mfe: 10, points: 30, netPnl: 60 }), // capped at 1
      trade({ mae: 6, mfe: 0, netPnl: -12, points: -6 }),
      trade({ mae: 3, mfe: null }),
    ]);
    expect(summary).toEqual({ n: 3, mae: 6, mfe: 10, captured: 0.75 });
    expect(excursionSummary([trade()])).toEqual({ n: 0, mae: 0, mfe: 0, captured: 0 });
  });

  it('names the most traded root, the first counted on a tie', () => {
    expect(mostTradedRoot([trade({ root: 'ES' }), trade(), trade(), trade({ root: 'ES' })])).toBe('ES');
    expect(mostTradedRoot([trade({ root: 'ES' }), trade(), trade()])).toBe('MNQ');
    expect(mostTradedRoot([])).toBeNull();
  });

  it('measures the alpha against holding the root from the first entry to the last exit', () => {
    const first = trade({ entryPrice: 20_000, day: '2026-03-02' });
    const last = trade({ exitPrice: 21_000, day: '2026-03-09' });
    expect(alphaVsAsset([last, first, trade({ root: 'ES' })], 'MNQ', 5_000, 50_000)).toEqual({
      assetRet: 0.05,
      mine: 0.1,
      alpha: 0.1 - 0.05,
      from: '2026-03-02',
      to: '2026-03-09',
    });
    expect(alphaVsAsset([first, last], 'MNQ', 5_000, 0)).toBeNull();
    expect(alphaVsAsset([first, trade({ exitPrice: 0 })], 'MNQ', 5_000, 50_000)).toBeNull();
    expect(alphaVsAsset([], null, 0, 50_000)).toBeNull();
  });

  it('averages the ratings of the rated trades', () => {
    const rated = [trade(), trade(), trade()];
    const ratings = new Map([
      [rated[0]!.id, 4],
      [rated[1]!.id, 5],
    ]);
    const getNote = (_: string, ref: string) => ({ tagIds: [], rating: ratings.get(ref) ?? null });
    expect(ratingOf(rated, getNote)).toEqual({ mean: 4.5, rated: 2 });
    expect(ratingOf(rated, noNote)).toEqual({ mean: null, rated: 0 });
  });
});
