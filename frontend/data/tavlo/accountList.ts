import type { AccountRow } from '../db/accounts';
import type { RawTrade } from '../deepcharts/types';

/** An account as the screens list it: its row plus what its files hold. */
export interface Account extends Required<AccountRow> {
  label: string;
  /** Trades of the account's own files, before merges; those of removed accounts count too. */
  tradeCount: number;
  firstDay: string | null;
  lastDay: string | null;
}

/** The row of an account that has none stored. */
export function emptyAccount(key: string): Required<AccountRow> {
  return {
    key,
    display_name: null,
    kind: null,
    size: null,
    commission_rt: null,
    merged_into: null,
    hidden: 0,
    rules: null,
  };
}

/** Only the columns of a row, whatever else the caller's object carries. */
export function rowOf(row: AccountRow): Required<AccountRow> {
  const { key, display_name, kind, size, commission_rt, merged_into, hidden, rules = null } = row;
  return { key, display_name, kind, size, commission_rt, merged_into, hidden, rules };
}

/** What an account's files hold: its trades before merges, and the days of its first and last. */
export interface TradeSpan {
  count: number;
  firstDay: string;
  lastDay: string;
}

/** The span of each account in `raw` (in entry-time order), accounts in the order of their first trade. */
export function tradeSpans(raw: readonly RawTrade[]): Map<string, TradeSpan> {
  const spans = new Map<string, TradeSpan>();
  for (const trade of raw) {
    const span = spans.get(trade.account);
    if (span) {
      span.count += 1;
      span.lastDay = trade.day;
    } else {
      spans.set(trade.account, { count: 1, firstDay: trade.day, lastDay: trade.day });
    }
  }
  return spans;
}

/**
 * Every account with trades in the files (by first trade) and every stored row (in row order), newest last
 * trade day first and accounts without trades last; the sort is stable. `raw` is in entry-time order.
 */
export function buildAccountList(
  raw: readonly RawTrade[],
  rows: readonly AccountRow[],
  label: (key: string) => string,
): Account[] {
  return accountListOf(tradeSpans(raw), rows, label);
}

/** The account list from the spans of the accounts with trades, in the order of their first trade. */
export function accountListOf(
  spans: ReadonlyMap<string, TradeSpan>,
  rows: readonly AccountRow[],
  label: (key: string) => string,
): Account[] {
  const rowByKey = new Map(rows.map((row) => [row.key, row]));
  const keys = new Set([...spans.keys(), ...rowByKey.keys()]);
  const accounts: Account[] = [];
  for (const key of keys) {
    const row = rowByKey.get(key);
    const span = spans.get(key);
    accounts.push({
      ...(row ? rowOf(row) : emptyAccount(key)),
      label: label(key),
      tradeCount: span?.count ?? 0,
      firstDay: span?.firstDay ?? null,
      lastDay: span?.lastDay ?? null,
    });
  }
  return accounts.sort(byLastDayNewestFirst);
}

function byLastDayNewestFirst(a: Account, b: Account): number {
  if (a.lastDay === b.lastDay) return 0;
  if (a.lastDay === null) return 1;
  if (b.lastDay === null) return -1;
  return a.lastDay < b.lastDay ? 1 : -1;
}
