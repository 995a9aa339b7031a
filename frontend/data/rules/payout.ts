import { roundTo } from '../deepcharts/rounding';
import { consistencyState } from './consistency';
import { atOrBelow } from './money';
import type { AccountRules, DayNets, Payout, PayoutState } from './types';

/**
 * The next payout: how much may be withdrawn above the target (the funded buffer), capped per payout.
 * Null without a target, without caps or a minimum, or before the target is first reached.
 */
export function payoutState(
  rules: AccountRules,
  target: number | null,
  balance: number,
  payouts: readonly Payout[],
  dayNets: DayNets,
): PayoutState | null {
  const caps = rules.payoutCaps.filter((cap) => cap > 0);
  if (target == null || (caps.length === 0 && rules.payoutMin == null)) return null;
  if (!atOrBelow(target, balance) && payouts.length === 0) return null;

  const n = payouts.length + 1;
  const cap = caps[Math.min(n, caps.length) - 1] ?? Infinity;
  const available = Math.max(0, Math.min(cap, balance - target));
  const min = rules.payoutMin ?? 0;
  const since = payouts.at(-1)?.date ?? null;
  const consistency = consistencyState(rules.consistencyPct, dayNets, since);
  const capped = Number.isFinite(cap);
  const whole = (capped ? cap : Math.max(min, available)) || 1;
  return {
    n,
    cap,
    available,
    goal: target + (capped ? cap : Math.max(min, available)),
    pct: Math.min(100, roundTo((available / whole) * 100, 0)),
    min,
    ready: atOrBelow(Math.max(min, 0.01), available) && (consistency == null || consistency.ok),
    consistency,
  };
}
