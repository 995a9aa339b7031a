import type { AccountRow } from '../db/accounts';
import { entryMatcher } from './entryMatch';
import { pointValueOf } from './results';
import { roundTo } from './rounding';
import type { Excursion, RawTrade, Trade } from './types';

export { buildFillsTrades } from './fillsTrades';
export { buildHistoryTrades } from './historyTrades';
export { matchExcursion } from './entryMatch';
export { buildRawTrades, type ScanRecords } from './rawTrades';

/** The columns of an account row that the assembly reads. */
export type AccountSettings = Pick<AccountRow, 'key' | 'commission_rt' | 'merged_into' | 'hidden'>;

const REMOVED = 2;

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
    trades.push({
      ...trade,
      sourceAccount: trade.account,
      account,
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
