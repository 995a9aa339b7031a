import type { Trade } from '../deepcharts/types';
import { dayMistakeKey, tradeMistakeKey } from './mistakeKeys';

/** The trade fields the result rows read. */
export type ResultTrade = Pick<
  Trade,
  'id' | 'day' | 'account' | 'status' | 'entryTime' | 'exitTime' | 'netPnl' | 'qty' | 'mfeUsd'
>;

/** A journal mistake as the rows need it: a day mistake or a trade mistake with its ideal result. */
export interface ResultMistake {
  day: string;
  account: string;
  ideal_pnl: number | null;
}

/** The journal's mistakes, keyed by `dayMistakeKey` or `tradeMistakeKey`. */
export type MistakeMap = ReadonlyMap<string, ResultMistake>;

export interface StatRow {
  day: string;
  entryTime: number;
  exitTime: number;
  netPnl: number;
  adjustment?: true;
}

export interface RuleRow {
  day: string;
  exitTime: number;
  netPnl: number;
  qty: number;
  peakOpen: number | null;
}

/** The ideal result of the trade's own mistake, or null. */
export function idealPnlOf(trade: Pick<ResultTrade, 'id'>, mistakes: MistakeMap): number | null {
  return mistakes.get(tradeMistakeKey(trade.id))?.ideal_pnl ?? null;
}

function dayIdeal(trade: ResultTrade, mistakes: MistakeMap): { key: string; mistake: ResultMistake } | null {
  const key = dayMistakeKey(trade.day, trade.account);
  const mistake = mistakes.get(key);
  return mistake && mistake.ideal_pnl != null ? { key, mistake } : null;
}

/**
 * Walks trades with perfect mode applied: a trade row per trade, except that every trade of an account's day whose
 * day mistake has an ideal result is folded into one day row emitted after the walk (first-seen order).
 */
function buildRows<R>(
  trades: readonly ResultTrade[],
  mistakes: MistakeMap,
  perfect: boolean,
  tradeRow: (trade: ResultTrade, netPnl: number) => R,
  dayRow: (day: string, exitTime: number, idealPnl: number) => R,
): R[] {
  const rows: R[] = [];
  if (!perfect) {
    for (const trade of trades) rows.push(tradeRow(trade, trade.netPnl as number));
    return rows;
  }
  const folded = new Map<string, { mistake: ResultMistake; exitTime: number }>();
  for (const trade of trades) {
    const day = dayIdeal(trade, mistakes);
    if (day) {
      const seen = folded.get(day.key);
      const exitTime = Math.max(seen?.exitTime ?? 0, trade.exitTime ?? 0);
      folded.set(day.key, { mistake: day.mistake, exitTime });
      continue;
    }
    rows.push(tradeRow(trade, idealPnlOf(trade, mistakes) ?? (trade.netPnl as number)));
  }
  for (const { mistake, exitTime } of folded.values()) {
    rows.push(dayRow(mistake.day, exitTime, mistake.ideal_pnl as number));
  }
  return rows;
}

/** Rows for the statistics. Callers pass closed trades that have a net result. */
export function statRows(trades: readonly ResultTrade[], mistakes: MistakeMap, perfect: boolean): StatRow[] {
  return buildRows<StatRow>(
    trades,
    mistakes,
    perfect,
    (trade, netPnl) => ({
      day: trade.day,
      entryTime: trade.entryTime,
      exitTime: trade.exitTime as number,
      netPnl,
    }),
    (day, exitTime, netPnl) => ({ day, entryTime: exitTime, exitTime, netPnl, adjustment: true }),
  );
}

const countsForRules = (trade: ResultTrade): boolean =>
  trade.status === 'closed' && trade.netPnl != null && trade.exitTime != null;

/** Rows for the rules engine, from the closed trades with a net result and an exit time. */
export function ruleRows(trades: readonly ResultTrade[], mistakes: MistakeMap, perfect: boolean): RuleRow[] {
  return buildRows<RuleRow>(
    trades.filter(countsForRules),
    mistakes,
    perfect,
    (trade, netPnl) => ({
      day: trade.day,
      exitTime: trade.exitTime as number,
      netPnl,
      qty: trade.qty,
      peakOpen: trade.mfeUsd ?? null,
    }),
    (day, exitTime, netPnl) => ({ day, exitTime, netPnl, qty: 0, peakOpen: null }),
  );
}

/** True when perfect mode would change at least one of these trades' results. */
export function hasIdealResults(trades: readonly ResultTrade[], mistakes: MistakeMap): boolean {
  return trades.some((trade) => dayIdeal(trade, mistakes) != null || idealPnlOf(trade, mistakes) != null);
}
