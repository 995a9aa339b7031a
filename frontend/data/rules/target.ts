import type { AccountRules } from './types';

/** The balance to reach: the evaluation's target, or a funded account's buffer before payouts. */
export function targetOf(start: number, rules: AccountRules): number | null {
  return rules.profitTarget != null ? start + rules.profitTarget : null;
}
