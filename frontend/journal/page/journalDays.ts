// The journal's day list and the choices made on it: which day and which tab are shown.
import type { Trade } from '../../data/deepcharts/types';
import { localDay } from '../../data/format/localDay';
import type { Mistake } from '../../data/journal/types';
import { keepPresent } from '../../data/list/keepPresent';
import { accountOptions, type ListedAccount } from '../../screens/trades/tradeRows';

export interface JournalDay {
  /** "YYYY-MM-DD". */
  day: string;
  /** The day's trades that pass the filters, in the trade list's order. */
  trades: Trade[];
  /** Net result of the closed trades; a missing result counts 0. */
  net: number;
  /** Closed trades with a net result above 0. */
  wins: number;
  open: number;
}

export interface JournalFilters {
  /** Stored account keys; those no longer offered are ignored. */
  accounts: readonly string[];
  /** Stored roots; those no trade has any more are ignored. */
  assets: readonly string[];
}

export interface DayListInput {
  trades: readonly Trade[];
  accounts: readonly ListedAccount[];
  /** The roots of all trades. */
  roots: readonly string[];
  /** Every day that has a day note in the journal. */
  noteDays: Iterable<string>;
  filters: JournalFilters;
  now: Date;
}

const emptyDay = (day: string): JournalDay => ({ day, trades: [], net: 0, wins: 0, open: 0 });

/** The account keys that the account filter lets through, or null when it lets every account through. */
export function accountsInForce(accounts: readonly ListedAccount[], chosen: readonly string[]): Set<string> | null {
  const kept = keepPresent(
    chosen,
    accountOptions(accounts).map((option) => option.value),
  );
  return kept.length > 0 ? new Set(kept) : null;
}

const isWeekday = (date: Date): boolean => date.getDay() !== 0 && date.getDay() !== 6;

/** The listed days, newest first. Today is listed on weekdays even when the filters leave it empty. */
export function journalDays({ trades, accounts, roots, noteDays, filters, now }: DayListInput): JournalDay[] {
  const hidden = new Set(accounts.filter((account) => account.hidden !== 0).map((account) => account.key));
  const chosenAccounts = accountsInForce(accounts, filters.accounts);
  const chosenRoots = keepPresent(filters.assets, roots);
  const rootsInForce = chosenRoots.length > 0 ? new Set(chosenRoots) : null;

  const days = new Map<string, JournalDay>();
  const entry = (day: string): JournalDay => {
    let found = days.get(day);
    if (!found) days.set(day, (found = emptyDay(day)));
    return found;
  };

  for (const trade of trades) {
    if (hidden.has(trade.account)) continue;
    if (chosenAccounts && !chosenAccounts.has(trade.account)) continue;
    if (rootsInForce && !rootsInForce.has(trade.root)) continue;
    const day = entry(trade.day);
    day.trades.push(trade);
    if (trade.status === 'open') {
      day.open += 1;
    } else {
      const net = trade.netPnl ?? 0;
      day.net += net;
      if (net > 0) day.wins += 1;
    }
  }
  // Days with only a note are journal days too, but not an answer to a filter.
  if (!chosenAccounts && !rootsInForce) for (const day of noteDays) entry(day);
  if (isWeekday(now)) entry(localDay(now));

  return [...days.values()].sort((a, b) => (a.day < b.day ? 1 : a.day > b.day ? -1 : 0));
}

/** Days with a mistake (of a day or of a trade) on an account that the account filter lets through. */
export function mistakeDays(mistakes: Iterable<Mistake>, accountsShown: Set<string> | null): Set<string> {
  const days = new Set<string>();
  for (const mistake of mistakes) if (!accountsShown || accountsShown.has(mistake.account)) days.add(mistake.day);
  return days;
}

/** Win rate in whole percent over the closed trades (those without a result included); 0 without any. */
export function winRate(day: JournalDay): number {
  const closed = day.trades.length - day.open;
  return closed === 0 ? 0 : Math.round((day.wins * 100) / closed);
}

/** The selected day's entry when listed, else the newest day, else an empty today. */
export function shownDay(days: readonly JournalDay[], selected: string | null, now: Date): JournalDay {
  return days.find((entry) => entry.day === selected) ?? days[0] ?? emptyDay(localDay(now));
}

export const DAY_TAB = 'day';

/** The last tab chosen, remembered with the day it was chosen on. */
export interface TabChoice {
  day: string;
  /** DAY_TAB or a trade id. */
  tab: string;
}

export const NO_TAB_CHOICE: TabChoice = { day: '', tab: DAY_TAB };

/** The chosen tab while its day is shown and it still exists there; otherwise the day's own tab. */
export function activeTab(choice: TabChoice, shown: JournalDay): string {
  if (choice.day !== shown.day) return DAY_TAB;
  return choice.tab === DAY_TAB || shown.trades.some((trade) => trade.id === choice.tab) ? choice.tab : DAY_TAB;
}

/** Trades in order of entry time, earliest first. */
export const byEntryTime = (trades: readonly Trade[]): Trade[] => [...trades].sort((a, b) => a.entryTime - b.entryTime);
