import type { Trade } from '../deepcharts/types';
import { dayMistakeKey, normalizeRef, tradeMistakeKey } from '../journal/refs';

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

/** The ideal results of a mistakes map, indexed so that a trade is matched without building key texts. */
interface IdealIndex {
  /** day -> account -> day mistake with an ideal result */
  days: Map<string, Map<string, ResultMistake>>;
  /** trade reference -> ideal result */
  trades: Map<string, number>;
}

const TRADE_KEY_PREFIX = tradeMistakeKey('');

// The journal store replaces its mistakes map on every change and never edits one it has published, so an index
// built once per map serves every account's rows and every view until the next change.
const idealIndexes = new WeakMap<MistakeMap, IdealIndex>();

function indexIdeals(mistakes: MistakeMap): IdealIndex {
  let index = idealIndexes.get(mistakes);
  if (!index) idealIndexes.set(mistakes, (index = buildIdealIndex(mistakes)));
  return index;
}

function buildIdealIndex(mistakes: MistakeMap): IdealIndex {
  const index: IdealIndex = { days: new Map(), trades: new Map() };
  for (const [key, mistake] of mistakes) {
    if (mistake.ideal_pnl == null) continue;
    if (key.startsWith(TRADE_KEY_PREFIX)) {
      index.trades.set(key.slice(TRADE_KEY_PREFIX.length), mistake.ideal_pnl);
    } else if (key === dayMistakeKey(mistake.day, mistake.account)) {
      let accounts = index.days.get(mistake.day);
      if (!accounts) index.days.set(mistake.day, (accounts = new Map()));
      accounts.set(mistake.account, mistake);
    }
  }
  return index;
}

const dayIdealOf = (trade: ResultTrade, index: IdealIndex): ResultMistake | undefined =>
  index.days.get(trade.day)?.get(trade.account);

const tradeIdealOf = (trade: ResultTrade, index: IdealIndex): number | undefined =>
  index.trades.size > 0 ? index.trades.get(normalizeRef('trade', trade.id)) : undefined;

/**
 * Walks trades with perfect mode applied, into one list of rows per `keyOf` key: a trade row per trade, except that
 * every trade of an account's day whose day mistake has an ideal result is folded into one day row emitted after
 * the walk (first-seen order). One walk in the trades' own order reads memory front to back, however many lists.
 */
function buildRows<R>(
  trades: readonly ResultTrade[],
  mistakes: MistakeMap,
  perfect: boolean,
  keyOf: (trade: ResultTrade) => string,
  tradeRow: (trade: ResultTrade, netPnl: number) => R,
  dayRow: (day: string, exitTime: number, idealPnl: number) => R,
): Map<string, R[]> {
  const lists = new Map<string, R[]>();
  const index = perfect ? indexIdeals(mistakes) : null;
  const folded = new Map<ResultMistake, { rows: R[]; exitTime: number }>();
  for (const trade of trades) {
    const key = keyOf(trade);
    let rows = lists.get(key);
    if (!rows) lists.set(key, (rows = []));
    const dayMistake = index && dayIdealOf(trade, index);
    if (dayMistake) {
      const day = folded.get(dayMistake);
      if (day) day.exitTime = Math.max(day.exitTime, trade.exitTime ?? 0);
      else folded.set(dayMistake, { rows, exitTime: trade.exitTime ?? 0 });
      continue;
    }
    rows.push(tradeRow(trade, (index && tradeIdealOf(trade, index)) ?? (trade.netPnl as number)));
  }
  for (const [mistake, { rows, exitTime }] of folded)
    rows.push(dayRow(mistake.day, exitTime, mistake.ideal_pnl as number));
  return lists;
}

const allInOne = (): string => '';
const byAccount = (trade: ResultTrade): string => trade.account;

/** Rows for the statistics. Callers pass closed trades that have a net result. */
export function statRows(trades: readonly ResultTrade[], mistakes: MistakeMap, perfect: boolean): StatRow[] {
  const lists = buildRows<StatRow>(
    trades,
    mistakes,
    perfect,
    allInOne,
    (trade, netPnl) => ({
      day: trade.day,
      entryTime: trade.entryTime,
      exitTime: trade.exitTime as number,
      netPnl,
    }),
    (day, exitTime, netPnl) => ({ day, entryTime: exitTime, exitTime, netPnl, adjustment: true }),
  );
  return lists.get('') ?? [];
}

const countsForRules = (trade: ResultTrade): boolean =>
  trade.status === 'closed' && trade.netPnl != null && trade.exitTime != null;

const ruleRowOf = (trade: ResultTrade, netPnl: number): RuleRow => ({
  day: trade.day,
  exitTime: trade.exitTime as number,
  netPnl,
  qty: trade.qty,
  peakOpen: trade.mfeUsd ?? null,
});
const dayRuleRow = (day: string, exitTime: number, netPnl: number): RuleRow => ({
  day,
  exitTime,
  netPnl,
  qty: 0,
  peakOpen: null,
});

/** Rows for the rules engine, from the closed trades with a net result and an exit time. */
export function ruleRows(trades: readonly ResultTrade[], mistakes: MistakeMap, perfect: boolean): RuleRow[] {
  return buildRows(trades.filter(countsForRules), mistakes, perfect, allInOne, ruleRowOf, dayRuleRow).get('') ?? [];
}

/** `ruleRows` of every account's trades, in one walk over all of them. */
export function ruleRowsByAccount(
  trades: readonly ResultTrade[],
  mistakes: MistakeMap,
  perfect: boolean,
): Map<string, RuleRow[]> {
  return buildRows(trades.filter(countsForRules), mistakes, perfect, byAccount, ruleRowOf, dayRuleRow);
}

/** True when perfect mode would change at least one of these trades' results. */
export function hasIdealResults(trades: readonly ResultTrade[], mistakes: MistakeMap): boolean {
  const index = indexIdeals(mistakes);
  return trades.some((trade) => dayIdealOf(trade, index) != null || tradeIdealOf(trade, index) != null);
}
