import type { RuleRow } from '../stats/results';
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
