// Which trades the trades page lists, and in what order.
import type { AccountRow } from '../../data/db/accounts';
import type { Trade } from '../../data/deepcharts/types';
import type { FilterOption } from '../../widgets/filterOptions';
import { keepPresent } from '../../data/list/keepPresent';

export type StatusFilter = 'all' | 'open' | 'closed';

export type ListedAccount = Pick<AccountRow, 'key' | 'merged_into' | 'hidden'> & { label: string };

export interface TradeFilters {
  /** Stored account keys; those no longer offered are ignored. */
  accounts: readonly string[];
  /** Stored roots; those no longer offered are ignored. */
  assets: readonly string[];
  status: StatusFilter;
}

/** The accounts a user can pick: neither merged nor hidden, in the provider's order. */
export function accountOptions(accounts: readonly ListedAccount[]): FilterOption[] {
  return accounts.filter((a) => !a.merged_into && a.hidden === 0).map((a) => ({ value: a.key, label: a.label }));
}

/** Trades of visible accounts matching the filters, newest entry first (ties keep the provider's order). */
export function shownTrades(
  trades: readonly Trade[],
  accounts: readonly ListedAccount[],
  roots: readonly string[],
  filters: TradeFilters,
): Trade[] {
  const hidden = new Set(accounts.filter((a) => a.hidden !== 0).map((a) => a.key));
  const chosenAccounts = new Set(
    keepPresent(
      filters.accounts,
      accountOptions(accounts).map((o) => o.value),
    ),
  );
  const chosenRoots = new Set(keepPresent(filters.assets, roots));
  return newestFirst(
    trades.filter(
      (t) =>
        !hidden.has(t.account) &&
        (chosenAccounts.size === 0 || chosenAccounts.has(t.account)) &&
        (filters.status === 'all' || t.status === filters.status) &&
        (chosenRoots.size === 0 || chosenRoots.has(t.root)),
    ),
  );
}

/**
 * The trades newest entry first, equal entry times in their given order. The provider lists them oldest first
 * already, so such a list is read backwards a run of equal times at a time instead of sorted anew on every refresh.
 */
function newestFirst(trades: Trade[]): Trade[] {
  for (let i = 1; i < trades.length; i++) {
    if (trades[i]!.entryTime < trades[i - 1]!.entryTime) return trades.sort((a, b) => b.entryTime - a.entryTime);
  }
  const newest: Trade[] = [];
  let end = trades.length;
  while (end > 0) {
    let start = end - 1;
    while (start > 0 && trades[start - 1]!.entryTime === trades[start]!.entryTime) start--;
    for (let i = start; i < end; i++) newest.push(trades[i]!);
    end = start;
  }
  return newest;
}

export const tradeCountText = (count: number): string => `${count} ${count === 1 ? 'trade' : 'trades'}`;

/** What the list says when no trade passes the filters: why it is empty, in the user's terms. */
export function emptyListText(status: StatusFilter, anyTrades: boolean): string {
  if (!anyTrades) return 'Aún no hay trades: aparecerán aquí en cuanto DeepCharts guarde tus ejecuciones.';
  if (status === 'open') return 'No tienes trades abiertos ahora mismo.';
  if (status === 'closed') return 'No hay trades cerrados con estos filtros.';
  return 'No hay trades con estos filtros.';
}
