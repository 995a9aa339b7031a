import type { AccountRow } from '../db/accounts';
import { entryMatcher } from './entryMatch';
import { pointValueOf } from './results';
import { roundTo } from './rounding';
import type { Excursion, RawTrade, Trade } from './types';

export { buildFillsTrades } from './fillsTrades';
export { buildHistoryTrades } from './historyTrades';
export { matchExcursion } from './entryMatch';
export { buildRawTrades, type ScanRecords } from './rawTrades';

/** The columns of an account row that the assembly reads; a column added here is compared in `sameSettings`. */
export type AccountSettings = Pick<AccountRow, 'key' | 'commission_rt' | 'merged_into' | 'hidden'>;

const REMOVED = 2;

/** True when both sets of rows assemble the same trades from the same raw trades; no row reads as the defaults. */
export function sameSettings(a: readonly AccountSettings[], b: readonly AccountSettings[]): boolean {
  if (a === b) return true;
  const before = new Map(a.map((row) => [row.key, row]));
  const after = new Map(b.map((row) => [row.key, row]));
  for (const key of new Set([...before.keys(), ...after.keys()])) {
    if (!sameSetting(before.get(key), after.get(key))) return false;
  }
  return true;
}

const sameSetting = (a: AccountSettings | undefined, b: AccountSettings | undefined): boolean =>
  (a?.commission_rt ?? 0) === (b?.commission_rt ?? 0) &&
  (a?.merged_into ?? null) === (b?.merged_into ?? null) &&
  (a?.hidden === REMOVED) === (b?.hidden === REMOVED);

/**
 * Follows `merged_into` from a key to the account its trades count under. A cycle of merges stops at the
 * first account of the cycle that the walk reaches again, so every account on a cycle keeps its own trades.
 */
export function resolveMerges(key: string, rows: ReadonlyMap<string, AccountSettings>): string {
  const visited = new Set<string>();
  let current = key;
  for (;;) {
    const next = rows.get(current)?.merged_into;
    if (!next || visited.has(current)) return current;
    visited.add(current);
    current = next;
  }
}

/**
 * Applies the account settings to the raw trades: merges, removal (`hidden` 2 on the account at the end of
 * the merge chain), round-trip commission, net result and the excursions of the matching history record.
 */
export function assembleTrades(
  raw: readonly RawTrade[],
  excursions: readonly Excursion[],
  accounts: readonly AccountSettings[],
): Trade[] {
  const rows = new Map(accounts.map((row) => [row.key, row]));
  const finalAccount = new Map<string, string>();
  const resolve = (key: string) => {
    let resolved = finalAccount.get(key);
    if (resolved === undefined) finalAccount.set(key, (resolved = resolveMerges(key, rows)));
    return resolved;
  };
  const match = entryMatcher(excursions);
  const trades: Trade[] = [];
  for (const trade of raw) {
    const account = resolve(trade.account);
    const row = rows.get(account);
    if (row?.hidden === REMOVED) continue;
    const closed = trade.status === 'closed';
    const commission = closed ? (row?.commission_rt ?? 0) * trade.closedQty : 0;
    const excursion = closed ? match(trade) : null;
    const pointValue = pointValueOf(trade.root);
    const toUsd = (points: number | undefined) =>
      points === undefined || pointValue === null ? null : roundTo(points * pointValue * trade.qty, 2);
    // Spelled out rather than spread: one object shape keeps this loop fast over tens of thousands of trades.
    trades.push({
      id: trade.id,
      account,
      sourceAccount: trade.account,
      symbol: trade.symbol,
      root: trade.root,
      side: trade.side,
      status: trade.status,
      source: trade.source,
      day: trade.day,
      entryTime: trade.entryTime,
      exitTime: trade.exitTime,
      qty: trade.qty,
      closedQty: trade.closedQty,
      entryPrice: trade.entryPrice,
      exitPrice: trade.exitPrice,
      points: trade.points,
      grossPnl: trade.grossPnl,
      fills: trade.fills,
      commission,
      netPnl: trade.grossPnl === null ? null : roundTo(trade.grossPnl - commission, 2),
      mae: excursion?.mae ?? null,
      mfe: excursion?.mfe ?? null,
      maeUsd: toUsd(excursion?.mae),
      mfeUsd: toUsd(excursion?.mfe),
    });
  }
  return trades;
}
