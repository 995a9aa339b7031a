// Test helpers: account states replayed by the real engine from a few days of results.
import { accountState } from '../../data/rules/accountState';
import { rowsOf, rulesWith } from '../../data/rules/fixtures';
import type { AccountRules, AccountState } from '../../data/rules/types';

export const TODAY = '2024-03-25';

export interface Replayed {
  rules: AccountRules;
  state: AccountState;
}

/** Start 50,000 unless the rules say otherwise; `results` are net results per day in order. */
export function replay(fields: Partial<AccountRules>, ...days: Parameters<typeof rowsOf>): Replayed {
  const rules = rulesWith(fields);
  return { rules, state: accountState(rules, 50_000, rowsOf(...days), TODAY) };
}
