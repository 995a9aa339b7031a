import type { AccountRow } from '../db/accounts';
import { assembleTrades, buildRawTrades, sameSettings, type ScanRecords } from '../deepcharts/assembly';
import type { RawTrade, Trade } from '../deepcharts/types';
import { recordsByAccount, type AccountRecords } from '../watcher/accountRecords';
import type { FolderScan } from '../watcher/folderScan';
import { accountLabeller } from './accountLabel';
import { accountListOf, type Account, type TradeSpan } from './accountList';
import { comesBefore, mergeByEntry, spliceAccounts } from './tradeSplice';

/** What the screens read, rebuilt on every change of the files or of the account rows. */
export interface TradingData {
  trades: Trade[];
  accounts: Account[];
  accountLabel: (key: string) => string;
}

interface AccountPart {
  records: AccountRecords;
  raw: RawTrade[];
  trades: Trade[];
}

function sameItems<T>(a: readonly T[], b: readonly T[]): boolean {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
  return true;
}

// The watcher hands unchanged files' records on as the same objects, so identity tells an untouched account.
const sameRecords = (a: AccountRecords, b: AccountRecords) =>
  a === b || (sameItems(a.fills, b.fills) && sameItems(a.excursions, b.excursions) && sameItems(a.covered, b.covered));

/** The assembled trades keep the account of their file as `sourceAccount`. */
const tradeAccount = (trade: Trade) => trade.sourceAccount;

/**
 * What each account's files hold, accounts in the order of their first trade in the merged list: by entry time,
 * trades from fills first, then in the order of `parts` (as the merge breaks ties). Each part's raw trades are in
 * entry-time order, so their ends give the first and last day.
 */
function spansOf(parts: ReadonlyMap<string, AccountPart>): Map<string, TradeSpan> {
  const withTrades = [...parts].filter(([, part]) => part.raw.length > 0);
  // A stable sort keeps the order of `parts` among equal first trades.
  withTrades.sort(([, a], [, b]) =>
    comesBefore(a.raw[0]!, b.raw[0]!) ? -1 : comesBefore(b.raw[0]!, a.raw[0]!) ? 1 : 0,
  );
  return new Map(
    withTrades.map(([account, { raw }]) => [
      account,
      { count: raw.length, firstDay: raw[0]!.day, lastDay: raw[raw.length - 1]!.day },
    ]),
  );
}

/**
 * Rebuilds the trades and the account list after each change of the files or of the account rows. Only the
 * accounts whose records changed are built again, and their trades are spliced into the sorted lists of the last
 * rebuild; a change of the settings that assembly reads assembles every account again. When no account changed,
 * the trades stay the same array.
 */
export class TradeRebuilder {
  private parts = new Map<string, AccountPart>();
  private rows: readonly AccountRow[] | null = null;
  private trades: Trade[] = [];

  rebuild(scan: ScanRecords | FolderScan, rows: readonly AccountRow[]): TradingData {
    const reassemble = this.rows === null || !sameSettings(this.rows, rows);
    const byAccount = ('accounts' in scan && scan.accounts) || recordsByAccount(scan);
    const parts = new Map<string, AccountPart>();
    const changed = new Set<string>();
    for (const [account, records] of byAccount) {
      const known = this.parts.get(account);
      if (known && sameRecords(known.records, records)) {
        parts.set(
          account,
          reassemble ? { ...known, trades: assembleTrades(known.raw, known.records.excursions, rows) } : known,
        );
        continue;
      }
      const raw = buildRawTrades({ ...records, covered: new Set(records.covered) });
      parts.set(account, { records, raw, trades: assembleTrades(raw, records.excursions, rows) });
      changed.add(account);
    }
    for (const account of this.parts.keys()) if (!parts.has(account)) changed.add(account);

    const previous = [...this.parts.keys()];
    const order = [...parts.keys()];
    const tradesOf = (account: string) => parts.get(account)!.trades;
    this.trades = reassemble
      ? mergeByEntry(order.map(tradesOf))
      : spliceAccounts(this.trades, tradeAccount, previous, order, changed, tradesOf);
    this.parts = parts;
    this.rows = rows;
    const accountLabel = accountLabeller(rows);
    return { trades: this.trades, accounts: accountListOf(spansOf(parts), rows, accountLabel), accountLabel };
  }
}
