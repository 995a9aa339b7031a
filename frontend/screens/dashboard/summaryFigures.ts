// The summary's derived figures, each computed once per change of what it reads and kept while the dashboard is
// shown: a period change filters the rows already built, and a tab shown again reuses everything.
import type { Trade } from '../../data/deepcharts/types';
import { computeKpis, dailyEquity, dailyResults } from '../../data/stats/kpis';
import { statRows, type StatRow } from '../../data/stats/results';
import { heldCache, memoLast } from './memoLast';
import { withinBounds, type DayBounds } from './periods';
import {
  alphaVsAsset,
  excursionSummary,
  mostTradedRoot,
  ratingOf,
  unboundedTradesOf,
  withinPeriod,
  type TradeFilter,
} from './summaryTrades';

type GetNote = Parameters<typeof unboundedTradesOf>[2];

let lastChosen: { trades: readonly Trade[]; key: string; getNote: GetNote; result: Trade[] } | null = null;
heldCache(() => (lastChosen = null));

/** `unboundedTradesOf`, kept for an equal filter even when a new mount has built it afresh. */
export function chosenTradesOf(trades: readonly Trade[], filter: TradeFilter, getNote: GetNote): Trade[] {
  const key = JSON.stringify([[...filter.accounts], filter.roots, filter.tags, filter.tagMode]);
  if (lastChosen?.trades !== trades || lastChosen.key !== key || lastChosen.getNote !== getNote) {
    lastChosen = { trades, key, getNote, result: unboundedTradesOf(trades, filter, getNote) };
  }
  return lastChosen.result;
}

/**
 * The rows of the trades within the bounds, taken from the rows of all of them: a day row stands for trades of its
 * own day only, so this is `statRows` of the trades within the bounds, in the same order.
 */
export const rowsWithin = (rows: readonly StatRow[], bounds: DayBounds): readonly StatRow[] =>
  bounds.from === null && bounds.to === null ? rows : rows.filter((row) => withinBounds(row.day, bounds));

export const tradesInPeriodOf = memoLast((trades: readonly Trade[], from: string | null, to: string | null) =>
  withinPeriod(trades, { from, to }),
);
export const rowsInPeriodOf = memoLast((rows: readonly StatRow[], from: string | null, to: string | null) =>
  rowsWithin(rows, { from, to }),
);
export const rowsOf = memoLast(statRows);
export const calendarDaysOf = memoLast(dailyResults);
export const periodFiguresOf = memoLast((rows: readonly StatRow[]) => {
  const days = dailyResults(rows);
  return { kpis: computeKpis(rows), days, curve: dailyEquity(days) };
});
export const mostTradedRootOf = memoLast(mostTradedRoot);
export const excursionOf = memoLast(excursionSummary);
export const alphaOf = memoLast(alphaVsAsset);
export const ratingOfTrades = memoLast(ratingOf);
