// Decimal rounding with halves towards +infinity. The scaled value is nudged up by a few units in the last place so
// that binary noise (1.005 * 100 = 100.49999999999999) does not move a true half below the midpoint; the nudge is far
// below a cent for any amount this program handles.
const NUDGE = 8 * Number.EPSILON;

/** `value` in whole units of 10^-decimals (cents for 2), halves towards +infinity. */
export function scaledHalfUp(value: number, decimals: number): number {
  const scaled = value * 10 ** decimals;
  return Math.round(scaled + Math.abs(scaled) * NUDGE);
}

export function roundHalfUp(value: number, decimals: number): number {
  return scaledHalfUp(value, decimals) / 10 ** decimals;
}

export const roundCents = (value: number): number => roundHalfUp(value, 2);
