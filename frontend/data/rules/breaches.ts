import { atOrBelow, below } from './money';
import type { DayNets } from './types';

/** The drawdown rule is broken once the balance is at or below the threshold. */
export function touchesThreshold(balance: number, threshold: number | null): boolean {
  return threshold != null && atOrBelow(balance, threshold);
}

/** Days whose net result is below minus the daily loss limit; a day exactly at the limit is no breach. */
export function dailyBreaches(dayNets: DayNets, dailyLossLimit: number | null): string[] {
  if (dailyLossLimit == null) return [];
  const breached: string[] = [];
  for (const [day, net] of dayNets) if (below(net, -dailyLossLimit)) breached.push(day);
  return breached;
}
