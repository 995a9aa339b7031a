// Which trades the summary covers and the figures it draws from them beyond the KPI set.
import type { Trade } from '../../data/deepcharts/types';
import type { Note, NoteScope } from '../../data/journal/types';
import type { Account } from '../../data/tavlo';
import { withinBounds, type DayBounds } from './periods';
import { matchesTags, type TagMode } from './tagMatch';

type GetNote = (scope: NoteScope, ref: string) => Pick<Note, 'tagIds' | 'rating'>;

export const visibleAccountsOf = (accounts: readonly Account[]): Account[] =>
  accounts.filter((account) => account.merged_into == null && account.hidden === 0);

/** The stored keys that are visible accounts; when none is left, every visible account. */
export function chosenAccountsOf(stored: readonly string[], visible: readonly Account[]): Account[] {
  const keys = new Set(stored);
  const chosen = visible.filter((account) => keys.has(account.key));
  return chosen.length > 0 ? chosen : [...visible];
}

export interface TradeFilter {
  accounts: ReadonlySet<string>;
  /** Empty: every root. */
  roots: readonly string[];
  tags: readonly number[];
  tagMode: TagMode;
}

/** Closed trades with a result that pass every filter but the period. */
export function unboundedTradesOf(trades: readonly Trade[], filter: TradeFilter, getNote: GetNote): Trade[] {
  const roots = filter.roots.length > 0 ? new Set(filter.roots) : null;
  return trades.filter(
    (trade) =>
      trade.status === 'closed' &&
      trade.netPnl != null &&
      filter.accounts.has(trade.account) &&
      (roots === null || roots.has(trade.root)) &&
      matchesTags(trade, filter.tags, filter.tagMode, getNote),
  );
}

export const withinPeriod = (trades: readonly Trade[], bounds: DayBounds): Trade[] =>
  bounds.from === null && bounds.to === null ? [...trades] : trades.filter((trade) => withinBounds(trade.day, bounds));

/** Sizes of the chosen accounts that have trades; 0 means no size. */
export function summedSizeOf(chosen: readonly Account[], unbounded: readonly Trade[]): number {
  const traded = new Set(unbounded.map((trade) => trade.account));
  return chosen.reduce((sum, account) => sum + (traded.has(account.key) ? (account.size ?? 0) : 0), 0);
}

export interface ExcursionSummary {
  n: number;
  mae: number;
  mfe: number;
  captured: number;
}

const mean = (values: readonly number[]): number =>
  values.length > 0 ? values.reduce((sum, value) => sum + value, 0) / values.length : 0;

export function excursionSummary(trades: readonly Trade[]): ExcursionSummary {
  const known = trades.filter((trade) => trade.mae != null && trade.mfe != null);
  const captures = known
    .filter((trade) => (trade.netPnl as number) > 0 && (trade.mfe as number) > 0)
    .map((trade) => Math.min(1, trade.points / Math.max(trade.closedQty, 1) / (trade.mfe as number)));
  return {
    n: known.length,
    mae: mean(known.map((trade) => trade.mae as number)),
    mfe: mean(known.map((trade) => trade.mfe as number)),
    captured: mean(captures),
  };
}

/** The root with most trades; the first counted wins a tie. */
export function mostTradedRoot(trades: readonly Trade[]): string | null {
  const counts = new Map<string, number>();
  for (const trade of trades) counts.set(trade.root, (counts.get(trade.root) ?? 0) + 1);
  let best: string | null = null;
  for (const [root, count] of counts) if (best === null || count > (counts.get(best) as number)) best = root;
  return best;
}

export interface AlphaResult {
  assetRet: number;
  mine: number;
  alpha: number;
  from: string;
  to: string;
}

/** The own return on the summed size against holding the root from the first trade's entry to the last one's exit. */
export function alphaVsAsset(
  trades: readonly Trade[],
  root: string | null,
  net: number,
  summedSize: number,
): AlphaResult | null {
  const ofRoot = trades.filter((trade) => trade.root === root).sort((a, b) => a.entryTime - b.entryTime);
  const first = ofRoot[0];
  const last = ofRoot.at(-1);
  if (!first || !last?.exitPrice || summedSize <= 0) return null;
  const assetRet = (last.exitPrice - first.entryPrice) / first.entryPrice;
  const mine = net / summedSize;
  return { assetRet, mine, alpha: mine - assetRet, from: first.day, to: last.day };
}

/** Mean execution rating of the rated trades, with how many are rated. */
export function ratingOf(trades: readonly Trade[], getNote: GetNote): { mean: number | null; rated: number } {
  const ratings = trades.flatMap((trade) => {
    const rating = getNote('trade', trade.id).rating;
    return rating == null ? [] : [rating];
  });
  return { mean: ratings.length > 0 ? mean(ratings) : null, rated: ratings.length };
}
