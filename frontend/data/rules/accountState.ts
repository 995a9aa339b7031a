import type { RuleRow } from '../stats/results';
import { countedPayouts, countedRows, replayBalance } from './balancePath';
import { dailyBreaches } from './breaches';
import { contractUsage } from './contracts';
import { drawdownOf, isLocked } from './drawdown';
import { inactivityStatus } from './inactivity';
import { payoutState } from './payout';
import { targetOf } from './target';
import type { AccountRules, AccountState } from './types';

/**
 * Replays an account's result rows against its rules. `size` is the account's size (the start balance when the
 * rules give none); `today` is the local calendar date "YYYY-MM-DD".
 */
export function accountState(
  rules: AccountRules,
  size: number | null,
  rows: readonly RuleRow[],
  today: string,
): AccountState {
  const start = rules.startBalance ?? size ?? 0;
  const drawdown = drawdownOf(rules);
  const counted = countedRows(rules, rows);
  const payouts = countedPayouts(rules);
  const path = replayBalance(start, drawdown, counted, payouts);
  const target = targetOf(start, rules);
  const todayNet = path.dayNets.get(today);

  return {
    start,
    balance: path.balance,
    highWater: path.highWater,
    threshold: path.threshold,
    locked: isLocked(path.threshold, drawdown),
    toThreshold: path.threshold != null ? path.balance - path.threshold : null,
    target,
    toTarget: target != null ? target - path.balance : null,
    breachedOn: path.breachedOn,
    today: todayNet !== undefined ? { day: today, net: todayNet } : null,
    dailyBreaches: dailyBreaches(path.dayNets, rules.dailyLossLimit),
    ...contractUsage(counted, rules.maxContracts),
    history: path.history,
    withdrawn: payouts.reduce((sum, payout) => sum + payout.amount, 0),
    payout: payoutState(rules, target, path.balance, payouts, path.dayNets),
    inactivity: inactivityStatus(rules, counted, rules.startDate ?? counted[0]?.day ?? today, today),
  };
}
