/**
 * Rounds to `decimals` places by scaling, with halves going towards positive infinity (2.5 -> 3, -2.5 -> -2).
 * Used for points (6 decimals) and dollars (2). A negative zero comes back as 0 so it never prints as "-0".
 */
export function roundTo(value: number, decimals: number): number {
  const scale = 10 ** decimals;
  return Math.round(value * scale) / scale + 0;
}
