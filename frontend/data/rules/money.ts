import { roundCents } from '../deepcharts/rounding';

// Money limits are judged to the cent: sums of cent amounts carry binary noise (0.1 + 0.2 = 0.30000000000000004),
// which must not decide whether a balance touched a threshold or a day hit its loss limit. Amounts more than a cent
// apart are compared directly: rounding cannot change their order.

export function atOrBelow(value: number, limit: number): boolean {
  const gap = value - limit;
  if (gap > 0.01) return false;
  if (gap < -0.01) return true;
  return roundCents(value) <= roundCents(limit);
}

export const below = (value: number, limit: number): boolean => !atOrBelow(limit, value);
