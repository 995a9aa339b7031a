import type { RuleRow } from '../stats/results';
import { roundCents } from '../deepcharts/rounding';
import { touchesThreshold } from './breaches';
import { initialThreshold, trailThreshold, type Drawdown } from './drawdown';
import type { AccountRules, BalancePoint, Payout } from './types';

export interface BalancePath {
  balance: number;
  highWater: number;
  threshold: number | null;
  breachedOn: string | null;
  history: BalancePoint[];
  /** Net result per day, in the order the days first appear. */
  dayNets: Map<string, number>;
}

const countsFrom = (startDate: string | null, day: string): boolean => startDate == null || day >= startDate;

/** The rows that take part, in exit-time order (stable, so equal exit times keep their order). */
export function countedRows(rules: AccountRules, rows: readonly RuleRow[]): RuleRow[] {
  return rows.filter((row) => countsFrom(rules.startDate, row.day)).sort((a, b) => a.exitTime - b.exitTime);
}

/** The payouts that take part, by date (stable). */
export function countedPayouts(rules: AccountRules): Payout[] {
  return rules.payouts
    .filter((payout) => countsFrom(rules.startDate, payout.date))
    .sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
}

/**
 * Replays the counted rows and payouts from the start balance. A payout takes effect before the first row of a
 * later day, so one dated on a trading day comes after that day's rows; payouts left over apply at the end.
 */
export function replayBalance(
  start: number,
  drawdown: Drawdown,
  rows: readonly RuleRow[],
  payouts: readonly Payout[],
): BalancePath {
  let balance = start;
  let highWater = start;
  let threshold = initialThreshold(start, drawdown);
  let breachedOn: string | null = null;
  const history: BalancePoint[] = [];
  const dayNets = new Map<string, number>();
  let next = 0;

  const breachCheck = (day: string) => {
    if (breachedOn == null && touchesThreshold(balance, threshold)) breachedOn = day;
  };
  const applyPayoutsBefore = (day: string | null) => {
    for (let payout = payouts[next]; payout && (day == null || payout.date < day); payout = payouts[++next]) {
      balance -= payout.amount;
      breachCheck(payout.date);
    }
  };

  rows.forEach((row, i) => {
    applyPayoutsBefore(row.day);
    if (drawdown.type === 'intraday') {
      highWater = Math.max(highWater, balance + Math.max(0, row.peakOpen ?? 0));
      threshold = trailThreshold(threshold, highWater, drawdown);
    }
    balance += row.netPnl;
    if (drawdown.type === 'intraday') {
      highWater = Math.max(highWater, balance);
      threshold = trailThreshold(threshold, highWater, drawdown);
    }
    breachCheck(row.day);
    dayNets.set(row.day, (dayNets.get(row.day) ?? 0) + row.netPnl);

    const closesDay = rows[i + 1]?.day !== row.day;
    if (closesDay) {
      if (drawdown.type !== 'intraday') highWater = Math.max(highWater, balance);
      if (drawdown.type === 'eod') threshold = trailThreshold(threshold, highWater, drawdown);
      history.push({ day: row.day, balance: roundCents(balance), threshold });
    }
  });

  applyPayoutsBefore(null);
  const lastDay = history.at(-1);
  if (lastDay) lastDay.balance = roundCents(balance);
  return { balance, highWater, threshold, breachedOn, history, dayNets };
}
