import { roundCents } from '../stats/rounding';

// Money limits are judged to the cent: sums of cent amounts carry binary noise (0.1 + 0.2 = 0.30000000000000004),
// which must not decide whether a balance touched a threshold or a day hit its loss limit.
export const cents = (value: number): number => roundCents(value);

export const atOrBelow = (value: number, limit: number): boolean => cents(value) <= cents(limit);

export const below = (value: number, limit: number): boolean => cents(value) < cents(limit);
