// What the news page derives from the providers on every render.
import type { Trade } from '../../data/deepcharts/types';
import type { NewsEvent } from '../../data/news/types';
import type { Account } from '../../data/tavlo';
import type { FilterOption } from '../../widgets/filterOptions';

/** Net result per trading day of closed trades of visible accounts, of one account when `account` is set. */
export function dayResults(
  trades: readonly Pick<Trade, 'status' | 'netPnl' | 'account' | 'day'>[],
  accounts: readonly Pick<Account, 'key' | 'hidden'>[],
  account: string | null,
): Map<string, number> {
  const hidden = new Set(accounts.filter((a) => a.hidden !== 0).map((a) => a.key));
  const dayNet = new Map<string, number>();
  for (const trade of trades) {
    if (trade.status !== 'closed' || trade.netPnl === null || hidden.has(trade.account)) continue;
    if (account !== null && trade.account !== account) continue;
    dayNet.set(trade.day, (dayNet.get(trade.day) ?? 0) + trade.netPnl);
  }
  return dayNet;
}

/** "USD" and every stored currency, once each, in code-unit order. */
export function currencyOptions(events: readonly Pick<NewsEvent, 'currency'>[]): string[] {
  return [...new Set(['USD', ...events.map((event) => event.currency)])].sort();
}

/** The stored account when it is still offered; otherwise all accounts (null). */
export function chosenAccount(stored: unknown, options: readonly FilterOption[]): string | null {
  return typeof stored === 'string' && options.some((option) => option.value === stored) ? stored : null;
}

export interface WeekDay {
  day: string;
  events: NewsEvent[];
}

/** Each day of the week with its events that pass `relevant`, by time. */
export function eventsOfWeek(
  days: readonly string[],
  byDay: ReadonlyMap<string, readonly NewsEvent[]>,
  relevant: (event: NewsEvent) => boolean,
): WeekDay[] {
  return days.map((day) => ({ day, events: (byDay.get(day) ?? []).filter(relevant).sort((a, b) => a.time - b.time) }));
}
