// Decimal rounding with halves towards +infinity. The scaled value is first cut to 15 significant digits so that
// binary noise (1.005 * 100 = 100.49999999999999) does not move a true half below the midpoint.
export function roundHalfUp(value: number, decimals: number): number {
  const scale = 10 ** decimals;
  return Math.round(Number((value * scale).toPrecision(15))) / scale;
}

export const roundCents = (value: number): number => roundHalfUp(value, 2);
