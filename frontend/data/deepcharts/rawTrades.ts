import { buildFillsTrades } from './fillsTrades';
import { buildHistoryTrades } from './historyTrades';
import type { Instrument } from './instruments';
import type { Excursion, Fill, RawTrade } from './types';
import { withUniqueIds } from './uniqueIds';

/** What one read of the DeepCharts folders yields. */
export interface ScanRecords {
  fills: readonly Fill[];
  excursions: readonly Excursion[];
  /** "account|day" of every execution file seen, empty ones included. */
  covered: ReadonlySet<string>;
}

/**
 * Trades from fills, then history trades, in one list ordered by entry time (stable: fills first on ties), each
 * with an id of its own.
 */
export function buildRawTrades(scan: ScanRecords, extra?: readonly Instrument[]): RawTrade[] {
  const fromFills = buildFillsTrades(scan.fills, extra);
  const fromHistory = buildHistoryTrades(scan.excursions, scan.covered, fromFills, extra);
  return withUniqueIds([...fromFills, ...fromHistory].sort((a, b) => a.entryTime - b.entryTime));
}
