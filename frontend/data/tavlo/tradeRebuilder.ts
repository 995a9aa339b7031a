import type { AccountRow } from '../db/accounts';
import { assembleTrades, buildRawTrades, sameSettings, type ScanRecords } from '../deepcharts/assembly';
import type { Excursion, Fill, RawTrade, Trade } from '../deepcharts/types';
import { accountLabeller } from './accountLabel';
import { buildAccountList, type Account } from './accountList';

/** What the screens read, rebuilt on every change of the files or of the account rows. */
export interface TradingData {
  trades: Trade[];
  accounts: Account[];
  accountLabel: (key: string) => string;
}

/** The records of one account's files. Trades never join records of two accounts, so each account is built alone. */
interface AccountRecords {
  fills: Fill[];
  excursions: Excursion[];
  covered: string[];
}

interface AccountPart extends AccountRecords {
  raw: RawTrade[];
  trades: Trade[];
}

/** Splits the records by account, accounts in order of their first fill, then of their first history record. */
function byAccount(scan: ScanRecords): Map<string, AccountRecords> {
  const accounts = new Map<string, AccountRecords>();
  const recordsOf = (account: string) => {
    let records = accounts.get(account);
    if (!records) accounts.set(account, (records = { fills: [], excursions: [], covered: [] }));
    return records;
  };
  for (const fill of scan.fills) recordsOf(fill.account).fills.push(fill);
  for (const excursion of scan.excursions) recordsOf(excursion.account).excursions.push(excursion);
  for (const accountDay of scan.covered) recordsOf(accountDay.slice(0, accountDay.lastIndexOf('|'))).covered.push(accountDay);
  return accounts;
}

// The watcher hands unchanged files' records on as the same objects, so identity tells an untouched account.
function sameItems<T>(a: readonly T[], b: readonly T[]): boolean {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
  return true;
}

const sameRecords = (a: AccountRecords, b: AccountRecords) =>
  sameItems(a.fills, b.fills) && sameItems(a.excursions, b.excursions) && sameItems(a.covered, b.covered);

/**
 * Merges per-account lists, each ordered by entry time with trades from fills before history trades, into one
 * list in that order; equal places go to the account listed first.
 */
function mergeByEntry<T extends Pick<RawTrade, 'entryTime' | 'source'>>(lists: readonly T[][]): T[] {
  const merged: T[] = [];
  const next = lists.map(() => 0);
  for (;;) {
    let best = -1;
    for (let i = 0; i < lists.length; i++) {
      const candidate = lists[i][next[i]];
      if (candidate === undefined) continue;
      if (best < 0 || comesBefore(candidate, lists[best][next[best]])) best = i;
    }
    if (best < 0) return merged;
    merged.push(lists[best][next[best]++]);
  }
}

function comesBefore(a: Pick<RawTrade, 'entryTime' | 'source'>, b: Pick<RawTrade, 'entryTime' | 'source'>): boolean {
  if (a.entryTime !== b.entryTime) return a.entryTime < b.entryTime;
  return a.source === 'fills' && b.source === 'history';
}

/**
 * Rebuilds the trades and the account list after each change of the files or of the account rows, building
 * again only the accounts whose records changed; a change of the settings that assembly reads assembles every
 * account again. When no account changed, the trades stay the same array.
 */
export class TradeRebuilder {
  private parts = new Map<string, AccountPart>();
  private rows: readonly AccountRow[] = [];
  private merged: { from: AccountPart[]; raw: RawTrade[]; trades: Trade[] } = { from: [], raw: [], trades: [] };

  rebuild(scan: ScanRecords, rows: readonly AccountRow[]): TradingData {
    const reassemble = !sameSettings(this.rows, rows);
    const parts = new Map<string, AccountPart>();
    for (const [account, records] of byAccount(scan)) {
      const known = this.parts.get(account);
      if (known && sameRecords(known, records)) {
        parts.set(account, reassemble ? { ...known, trades: assembleTrades(known.raw, known.excursions, rows) } : known);
        continue;
      }
      const raw = buildRawTrades({ ...records, covered: new Set(records.covered) });
      parts.set(account, { ...records, raw, trades: assembleTrades(raw, records.excursions, rows) });
    }
    this.parts = parts;
    this.rows = rows;
    const all = [...parts.values()];
    // The same parts in the same order merge into the same lists.
    if (!sameItems(all, this.merged.from)) {
      const raw = mergeByEntry(all.map((part) => part.raw));
      this.merged = { from: all, raw, trades: mergeByEntry(all.map((part) => part.trades)) };
    }
    const accountLabel = accountLabeller(rows);
    return {
      trades: this.merged.trades,
      accounts: buildAccountList(this.merged.raw, rows, accountLabel),
      accountLabel,
    };
  }
}
