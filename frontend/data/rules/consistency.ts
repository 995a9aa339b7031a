import { atOrBelow } from './money';
import type { ConsistencyState, DayNets } from './types';

/**
 * No day since the last payout may exceed `pct` percent of the profit made since then.
 * `since` is the last counted payout's date, or null to take every day.
 */
export function consistencyState(pct: number | null, dayNets: DayNets, since: string | null): ConsistencyState | null {
  if (!pct) return null;
  let profit = 0;
  let bestDay = 0;
  for (const [day, net] of dayNets) {
    if (since != null && day < since) continue;
    profit += net;
    if (net > bestDay) bestDay = net;
  }
  return {
    pct,
    bestDay,
    profit,
    ok: profit > 0 && atOrBelow(bestDay, (profit * pct) / 100),
    needProfit: bestDay / (pct / 100),
  };
}
