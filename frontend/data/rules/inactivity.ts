import type { RuleRow } from '../stats/results';
import { addDays, daysBetween } from './dates';
import type { AccountRules, InactivityState } from './types';

/**
 * Minimum activity: `inactivityTrades` qualifying trades within every `inactivityDays` days. The next qualifying
 * trade is due `inactivityDays` after the N-th most recent one (or after `startDay` while there are fewer).
 */
export function inactivityStatus(
  rules: AccountRules,
  rows: readonly RuleRow[],
  startDay: string,
  today: string,
): InactivityState | null {
  const needed = rules.inactivityTrades;
  const days = rules.inactivityDays;
  if (!needed || !days) return null;
  const minResult = rules.inactivityMinResult;
  const qualifying = rows
    .filter((row) => minResult == null || row.netPnl >= minResult)
    .map((row) => row.day)
    .sort();
  const deadline = addDays(qualifying[qualifying.length - needed] ?? startDay, days);
  const windowStart = addDays(today, -days);
  return {
    recent: qualifying.filter((day) => day > windowStart).length,
    needed,
    deadline,
    daysLeft: daysBetween(today, deadline),
  };
}
