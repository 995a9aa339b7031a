import type { AccountRow } from '../db/accounts';
import { ruleRowsByAccount, type MistakeMap, type ResultTrade, type RuleRow } from '../stats/results';
import { accountState } from './accountState';
import { hasRules } from './stored';
import type { AccountRules, AccountState } from './types';

/** The fields of an account that the statuses and what is built on them read. */
export type StatusAccount = { label: string } & Pick<
  AccountRow,
  'key' | 'kind' | 'size' | 'commission_rt' | 'merged_into' | 'hidden' | 'rules'
>;

export interface AccountStatus<A extends StatusAccount = StatusAccount> {
  account: A;
  rules: AccountRules;
  state: AccountState;
}

/**
 * Every visible, unmerged account with rules that count (in the given order, limited to `keys` when that is not
 * empty), with its state replayed from its trades on `today`.
 */
export function accountStatuses<A extends StatusAccount>(
  accounts: readonly A[],
  trades: readonly ResultTrade[],
  mistakes: MistakeMap,
  perfect: boolean,
  today: string,
  keys?: readonly string[],
): AccountStatus<A>[] {
  const statuses: AccountStatus<A>[] = [];
  for (const account of accounts) {
    const { rules } = account;
    if (account.merged_into != null || account.hidden !== 0 || !rules || !hasRules(rules)) continue;
    const rows = ruleRowsOf(trades, mistakes, perfect).get(account.key) ?? [];
    statuses.push({ account, rules, state: accountState(rules, account.size, rows, today) });
  }
  return onlyAccounts(statuses, keys);
}

/** The statuses of the accounts in `keys`, or all of them when `keys` is missing or empty. */
export function onlyAccounts<A extends StatusAccount>(
  statuses: AccountStatus<A>[],
  keys?: readonly string[],
): AccountStatus<A>[] {
  if (!keys || keys.length === 0) return statuses;
  const only = new Set(keys);
  return statuses.filter((status) => only.has(status.account.key));
}

interface RowsEntry {
  trades: readonly ResultTrade[];
  mistakes: MistakeMap;
  byMode: Map<boolean, Map<string, RuleRow[]>>;
}

// A rules edit leaves the trades and the mistakes as they were: their rows are kept, so the edit only replays.
let lastRows: RowsEntry | null = null;

function ruleRowsOf(trades: readonly ResultTrade[], mistakes: MistakeMap, perfect: boolean): Map<string, RuleRow[]> {
  if (lastRows?.trades !== trades || lastRows.mistakes !== mistakes) lastRows = { trades, mistakes, byMode: new Map() };
  let rows = lastRows.byMode.get(perfect);
  if (!rows) lastRows.byMode.set(perfect, (rows = ruleRowsByAccount(trades, mistakes, perfect)));
  return rows;
}
