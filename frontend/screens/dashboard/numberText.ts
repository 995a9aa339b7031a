// Spanish number texts of the summary beyond money: fixed and short decimals, shares and signed percents.
import { scaledHalfUp } from '../../data/deepcharts/rounding';
import { formatNumber } from '../../data/stats/format';

/** Exactly `decimals` (at most 2) decimals: "1,50", "-12.345,60". */
export function fixedDecimals(value: number, decimals: number): string {
  const scale = 10 ** decimals;
  const rounded = scaledHalfUp(Math.abs(value), decimals) / scale;
  const [whole, fraction = ''] = formatNumber(rounded).split(',');
  const sign = value < 0 && rounded > 0 ? '-' : '';
  return sign + whole + (decimals > 0 ? ',' + fraction.padEnd(decimals, '0') : '');
}

/** At most `decimals` (at most 2) decimals, trailing zeros dropped: "2,3", "4". */
export function shortDecimals(value: number, decimals: number): string {
  const rounded = scaledHalfUp(Math.abs(value), decimals) / 10 ** decimals;
  return (value < 0 && rounded > 0 ? '-' : '') + formatNumber(rounded);
}

/** A share 0..1 as a whole percent: "57%". */
export const sharePercent = (share: number): string => `${Math.round(share * 100)}%`;

/** "+0,30 %", "-2,00 %": the sign is written for gains too. */
export const signedPercent = (share: number): string => (share > 0 ? '+' : '') + fixedDecimals(share * 100, 2) + ' %';

/** Mean of run lengths with at most one decimal; "0" for none. */
export function meanRunText(runs: readonly number[]): string {
  if (runs.length === 0) return '0';
  return shortDecimals(runs.reduce((sum, run) => sum + run, 0) / runs.length, 1);
}
