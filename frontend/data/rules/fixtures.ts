import type { AccountKind } from '../db/accounts';
import type { RuleRow } from '../stats/results';
import type { StatusAccount } from './accountStatuses';
import { defaultRules } from './stored';
import type { AccountRules } from './types';

export const rulesWith = (fields: Partial<AccountRules>): AccountRules => ({ ...defaultRules, ...fields });

/** Rows of one or more days in the order given, with rising exit times. */
export function rowsOf(...days: [day: string, results: (number | Partial<RuleRow>)[]][]): RuleRow[] {
  let exitTime = 1_000;
  return days.flatMap(([day, results]) =>
    results.map((result) => ({
      day,
      exitTime: (exitTime += 1_000),
      qty: 1,
      peakOpen: null,
      ...(typeof result === 'number' ? { netPnl: result } : { netPnl: 0, ...result }),
    })),
  );
}

/** A visible account of 50,000 with a commission and no rules, unless `fields` say otherwise. */
export function statusAccount(
  key: string,
  fields: Partial<StatusAccount> = {},
  kind: AccountKind | null = 'evaluation',
): StatusAccount {
  return {
    key,
    label: key.toUpperCase(),
    kind,
    size: 50_000,
    commission_rt: 4,
    merged_into: null,
    hidden: 0,
    rules: null,
    ...fields,
  };
}
