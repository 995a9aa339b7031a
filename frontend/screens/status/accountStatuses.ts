import { hasRules, parseRules } from '../../data/rules/stored';
import { accountState } from '../../data/rules/accountState';
import type { AccountRules, AccountState } from '../../data/rules/types';
import { ruleRows, type MistakeMap, type ResultTrade } from '../../data/stats/results';
import type { Account } from '../../data/tavlo';

/** The fields of an account that the cards and the notices read. */
export type StatusAccount = Pick<Account, 'key' | 'label' | 'kind' | 'size' | 'commission_rt' | 'merged_into' | 'hidden' | 'rules'>;

export interface AccountStatus<A extends StatusAccount = StatusAccount> {
  account: A;
  rules: AccountRules;
  state: AccountState;
}

function tradesByAccount<T extends ResultTrade>(trades: readonly T[]): Map<string, T[]> {
  const byAccount = new Map<string, T[]>();
  for (const trade of trades) {
    const list = byAccount.get(trade.account);
    if (list) list.push(trade);
    else byAccount.set(trade.account, [trade]);
  }
  return byAccount;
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
  const only = keys && keys.length > 0 ? new Set(keys) : null;
  let byAccount: Map<string, ResultTrade[]> | null = null;
  const statuses: AccountStatus<A>[] = [];
  for (const account of accounts) {
    if (account.merged_into != null || account.hidden !== 0 || (only && !only.has(account.key))) continue;
    const rules = parseRules(account.rules);
    if (!rules || !hasRules(rules)) continue;
    byAccount ??= tradesByAccount(trades);
    const rows = ruleRows(byAccount.get(account.key) ?? [], mistakes, perfect);
    statuses.push({ account, rules, state: accountState(rules, account.size, rows, today) });
  }
  return statuses;
}
