// The rules editor's form state and the record it stores; no React here.
import type { AccountKind, AccountRow } from '../../../data/db/accounts';
import { formatMoney } from '../../../data/stats/format';
import { defaultRules } from '../../../data/rules/stored';
import type { AccountRules } from '../../../data/rules/types';
import type { Account } from '../../../data/tavlo';
import { rowOf } from '../../../data/tavlo/accountList';

export interface RulesForm {
  rules: AccountRules;
  kind: AccountKind | null;
  commission: number | null;
  /** The contract caps each payout. */
  capsOn: boolean;
}

/** The form as the stored row gives it, rebuilt at each opening. */
export function formOf(account: Account): RulesForm {
  const rules = account.rules ?? defaultRules;
  return {
    rules: { ...rules, payoutCaps: [...rules.payoutCaps], payouts: rules.payouts.map((payout) => ({ ...payout })) },
    kind: account.kind,
    commission: account.commission_rt,
    capsOn: rules.payoutCaps.length > 0,
  };
}

/** Funded and live accounts withdraw money, so only they have payout rules. */
export function isFundedLike(kind: AccountKind | null): boolean {
  return kind === 'funded' || kind === 'live';
}

/** The record to store; caps and payouts that cannot apply (or are still 0) are left out. */
export function rulesToStore({ rules, kind, capsOn }: RulesForm): AccountRules {
  const fundedLike = isFundedLike(kind);
  return {
    ...rules,
    payoutCaps: fundedLike && capsOn ? rules.payoutCaps.filter((cap) => cap > 0) : [],
    payouts: fundedLike ? rules.payouts.filter((payout) => payout.amount > 0) : [],
  };
}

/** The row that saving writes; `removeRules` stores no record but keeps the edited kind and commission. */
export function savedRow(account: Account, form: RulesForm, removeRules: boolean): AccountRow {
  return {
    ...rowOf(account),
    kind: form.kind,
    commission_rt: form.commission,
    rules: removeRules ? null : rulesToStore(form),
  };
}

export type KindChoice = 'evaluation' | 'funded' | 'live' | 'other';

export function kindChoiceOf(kind: AccountKind | null): KindChoice {
  return kind === 'evaluation' || kind === 'funded' || kind === 'live' ? kind : 'other';
}

/** "Otra" goes back to the stored kind when that is one the segmented choice does not show. */
export function kindOfChoice(choice: KindChoice, storedKind: AccountKind | null): AccountKind | null {
  if (choice !== 'other') return choice;
  return storedKind === 'sim' || storedKind === 'backtest' ? storedKind : null;
}

/** Switching the caps on keeps the caps there are, or starts with one cap of 0. */
export function withCaps(form: RulesForm, capsOn: boolean): RulesForm {
  const caps = form.rules.payoutCaps;
  return { ...form, capsOn, rules: { ...form.rules, payoutCaps: capsOn ? (caps.length > 0 ? caps : [0]) : [] } };
}

export function startBalanceHint(size: number | null): string {
  return size ? `Por defecto, el tamaño: ${formatMoney(size)}` : 'Pon el tamaño de la cuenta o el saldo inicial';
}

export function trailLockHint(startBalance: number | null, size: number | null): string {
  const start = startBalance ?? (size || 100_000);
  return `Ej.: ${formatMoney(start + 100)} (inicial + 100). Vacío = no se para.`;
}

export function withRule<K extends keyof AccountRules>(form: RulesForm, key: K, value: AccountRules[K]): RulesForm {
  return { ...form, rules: { ...form.rules, [key]: value } };
}
