// Decimal rounding of the trading data: scale, round halves towards +infinity, scale back (2.5 -> 3, -2.5 -> -2).
// Points use 6 decimals and dollars 2. The scaled value is nudged up by a few units in the last place so that binary
// noise (1.005 * 100 = 100.49999999999999) does not move a true half below the midpoint; the nudge is far below a
// cent for any amount this program handles.
const NUDGE = 8 * Number.EPSILON;

/** `value` in whole units of 10^-decimals (cents for 2), halves towards +infinity. */
export function scaledHalfUp(value: number, decimals: number): number {
  const scaled = value * 10 ** decimals;
  return Math.round(scaled + Math.abs(scaled) * NUDGE);
}

/** Rounded to `decimals` places; a negative zero comes back as 0 so it never prints as "-0". */
export function roundTo(value: number, decimals: number): number {
  return scaledHalfUp(value, decimals) / 10 ** decimals + 0;
}

export const roundCents = (value: number): number => roundTo(value, 2);
