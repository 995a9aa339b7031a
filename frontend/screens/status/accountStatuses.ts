import { hasRules, parseRules } from '../../data/rules/stored';
import { accountState } from '../../data/rules/accountState';
import type { AccountRules, AccountState } from '../../data/rules/types';
import { ruleRowsByAccount, type MistakeMap, type ResultTrade, type RuleRow } from '../../data/stats/results';
import type { Account } from '../../data/tavlo';

/** The fields of an account that the cards and the notices read. */
export type StatusAccount = Pick<Account, 'key' | 'label' | 'kind' | 'size' | 'commission_rt' | 'merged_into' | 'hidden' | 'rules'>;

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
  const only = keys && keys.length > 0 ? new Set(keys) : null;
  let rowsByAccount: Map<string, RuleRow[]> | null = null;
  const statuses: AccountStatus<A>[] = [];
  for (const account of accounts) {
    if (account.merged_into != null || account.hidden !== 0 || (only && !only.has(account.key))) continue;
    const rules = parseRules(account.rules);
    if (!rules || !hasRules(rules)) continue;
    rowsByAccount ??= ruleRowsByAccount(trades, mistakes, perfect);
    const rows = rowsByAccount.get(account.key) ?? [];
    statuses.push({ account, rules, state: accountState(rules, account.size, rows, today) });
  }
  return statuses;
}
