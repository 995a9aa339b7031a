import { entryMatcher } from './entryMatch';
import { symbolRoot } from './fileNames';
import type { Instrument } from './instruments';
import { direction, pointsAndGross } from './results';
import { tradingDay } from './tradingDay';
import type { Excursion, RawTrade, Side } from './types';

type SidedExcursion = Excursion & { side: Side };
type EntryGroup = [SidedExcursion, ...SidedExcursion[]];

/** Records of one position closed in several pieces share account, symbol, entry and side. */
function groupByEntry(excursions: readonly Excursion[]): EntryGroup[] {
  const groups = new Map<string, EntryGroup>();
  for (const record of excursions) {
    if (record.side === null) continue;
    const key = `${record.account}|${record.symbol}|${record.entryTime}|${record.entryPrice}|${record.side}`;
    const group = groups.get(key);
    if (group) group.push(record as SidedExcursion);
    else groups.set(key, [record as SidedExcursion]);
  }
  return [...groups.values()];
}

function tradeOf(group: Readonly<EntryGroup>, day: string, exitTime: number, extra?: readonly Instrument[]): RawTrade {
  const first = group[0];
  let qty = 0;
  let exitValue = 0;
  let rawPoints = 0;
  for (const record of group) {
    qty += record.qty;
    exitValue += record.exitPrice * record.qty;
    rawPoints += (record.exitPrice - record.entryPrice) * record.qty * direction(first.side);
  }
  const root = symbolRoot(first.symbol);
  const { points, grossPnl } = pointsAndGross(rawPoints, root, extra);
  return {
    id: `${first.account}|${first.symbol}|${first.entryTime}`,
    account: first.account,
    symbol: first.symbol,
    root,
    side: first.side,
    status: 'closed',
    source: 'history',
    day,
    entryTime: first.entryTime,
    exitTime,
    qty,
    closedQty: qty,
    entryPrice: first.entryPrice,
    exitPrice: exitValue / qty,
    points,
    grossPnl,
    fills: [],
  };
}

/**
 * Closed trades from history records, for the account-days that no `.fills` file covers and that no trade
 * built from fills already explains. `covered` holds "account|day" for every execution file seen.
 */
export function buildHistoryTrades(
  excursions: readonly Excursion[],
  covered: ReadonlySet<string>,
  fillsTrades: readonly RawTrade[],
  extra?: readonly Instrument[],
): RawTrade[] {
  const explainedByFills = entryMatcher(fillsTrades);
  const trades: RawTrade[] = [];
  for (const group of groupByEntry(excursions)) {
    const first = group[0];
    const exitTime = group.reduce((latest, r) => Math.max(latest, r.exitTime), first.exitTime);
    const day = tradingDay(exitTime);
    if (covered.has(`${first.account}|${day}`) || explainedByFills(first) !== null) continue;
    trades.push(tradeOf(group, day, exitTime, extra));
  }
  return trades;
}
