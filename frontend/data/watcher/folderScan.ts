import { parseFillsName, parsePerfName, type FillsName } from '../deepcharts/fileNames';
import type { ScanRecords } from '../deepcharts/assembly';
import type { Excursion, Fill } from '../deepcharts/types';
import type { AccountRecords } from './accountRecords';
import type { ScanCache, ScanEntry } from './scanFolder';

/** The history folder "Trading Account": "missing" also before anything is known. */
export type HistoryState = 'ok' | 'denied' | 'missing';

/** One report of a watcher: the records of every remembered file, file by file in the order first seen. */
export interface FolderScan extends ScanRecords {
  history: HistoryState;
  /**
   * The same records split by account, as `recordsByAccount` splits them. The watcher hands an account whose files
   * did not change since its last report on as the same object, so a receiver can tell which accounts changed.
   */
  accounts?: ReadonlyMap<string, AccountRecords>;
}

export const emptyScan: FolderScan = { fills: [], excursions: [], covered: new Set(), history: 'missing' };

function recordsOf<T>(entries: readonly ScanEntry<T>[]): T[] {
  const records: T[] = [];
  for (const entry of entries) for (const item of entry.items) records.push(item);
  return records;
}

/** A parse of file names that works each name out once. */
class NameMemo<T> {
  private readonly known = new Map<string, T | null>();
  constructor(private readonly parse: (name: string) => T | null) {}
  of(name: string): T | null {
    let parsed = this.known.get(name);
    if (parsed === undefined) this.known.set(name, (parsed = this.parse(name)));
    return parsed;
  }
}

interface Building {
  fills: Fill[];
  excursions: Excursion[];
  covered: Set<string>;
}

/**
 * Builds the watcher's reports. Each report holds the records by account, built again only for the accounts whose
 * files changed; the flat lists of every record are put together only when a reader asks for them.
 */
export class ScanReporter {
  private accounts = new Map<string, AccountRecords>();
  private readonly fillsName = new NameMemo(parseFillsName);
  private readonly perfAccount = new NameMemo(parsePerfName);

  report(
    fills: ScanCache<Fill>,
    perf: ScanCache<Excursion>,
    history: HistoryState,
    changedFills: ReadonlySet<string>,
    changedPerf: ReadonlySet<string>,
  ): FolderScan {
    const order = this.accountOrder(fills, perf);
    const dirty = new Map<string, Building>();
    const mark = (account: string | null | undefined) => {
      if (account && order.has(account) && !dirty.has(account)) {
        dirty.set(account, { fills: [], excursions: [], covered: new Set() });
      }
    };
    for (const name of changedFills) mark(this.fillsName.of(name)?.account);
    for (const name of changedPerf) mark(this.perfAccount.of(name));
    for (const account of order) if (!this.accounts.has(account)) mark(account);

    if (dirty.size > 0) {
      for (const [name, entry] of fills) {
        const parsed = this.fillsName.of(name);
        const building = parsed && dirty.get(parsed.account);
        if (!building) continue;
        for (const fill of entry.items) building.fills.push(fill);
        // An execution file covers its account-day whatever it holds, even when it is empty.
        building.covered.add(`${parsed.account}|${parsed.day}`);
      }
      for (const [name, entry] of perf) {
        const account = this.perfAccount.of(name);
        const building = account === null ? undefined : dirty.get(account);
        if (building) for (const excursion of entry.items) building.excursions.push(excursion);
      }
    }

    const accounts = new Map<string, AccountRecords>();
    for (const account of order) {
      const building = dirty.get(account);
      accounts.set(
        account,
        building
          ? { fills: building.fills, excursions: building.excursions, covered: [...building.covered] }
          : this.accounts.get(account)!,
      );
    }
    this.accounts = accounts;
    const fileNames = [...fills.keys()];
    return flatScan([...fills.values()], [...perf.values()], fileNames, history, accounts, this.fillsName);
  }

  /** The order of `recordsByAccount`: by first fill, then first history record, then first covered day. */
  private accountOrder(fills: ScanCache<Fill>, perf: ScanCache<Excursion>): Set<string> {
    const order = new Set<string>();
    for (const [name, entry] of fills) {
      const account = this.fillsName.of(name)?.account;
      if (account && entry.items.length > 0) order.add(account);
    }
    for (const [name, entry] of perf) {
      const account = this.perfAccount.of(name);
      if (account && entry.items.length > 0) order.add(account);
    }
    for (const name of fills.keys()) {
      const account = this.fillsName.of(name)?.account;
      if (account) order.add(account);
    }
    return order;
  }
}

/** A report whose flat lists are made from the files as they stood, on first read. */
function flatScan(
  fillFiles: readonly ScanEntry<Fill>[],
  perfFiles: readonly ScanEntry<Excursion>[],
  fileNames: readonly string[],
  history: HistoryState,
  accounts: ReadonlyMap<string, AccountRecords>,
  names: NameMemo<FillsName>,
): FolderScan {
  let fills: Fill[] | undefined;
  let excursions: Excursion[] | undefined;
  let covered: Set<string> | undefined;
  return {
    history,
    accounts,
    get fills() {
      return (fills ??= recordsOf(fillFiles));
    },
    get excursions() {
      return (excursions ??= recordsOf(perfFiles));
    },
    get covered() {
      if (covered) return covered;
      covered = new Set();
      for (const name of fileNames) {
        const parsed = names.of(name);
        if (parsed) covered.add(`${parsed.account}|${parsed.day}`);
      }
      return covered;
    },
  };
}
