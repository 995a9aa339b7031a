// The unit the summary writes its amounts in: dollars, percent of the summed account size, or multiples of 1R.
import { formatMoney } from '../../data/stats/format';
import { fixedDecimals } from './numberText';

export type AmountUnit = 'usd' | 'pct' | 'r';

/** The stored unit, unless what it needs is missing: then dollars. */
export function effectiveUnit(stored: AmountUnit, summedSize: number, rValue: number | null): AmountUnit {
  if (stored === 'pct' && summedSize <= 0) return 'usd';
  if (stored === 'r' && rValue == null) return 'usd';
  return stored;
}

const signed = (value: number, divisor: number, suffix: string): string =>
  (value > 0 ? '+' : '') + fixedDecimals(value / divisor, 2) + suffix;

/** The amount formatter of a unit; call `effectiveUnit` first so the unit has what it needs. */
export function amountFormatter(
  unit: AmountUnit,
  summedSize: number,
  rValue: number | null,
): (value: number) => string {
  if (unit === 'pct') return (value) => signed(value * 100, summedSize, ' %');
  if (unit === 'r') return (value) => signed(value, rValue as number, ' R');
  return (value) => formatMoney(value);
}

/** The orange hint under the filters when the chosen unit cannot be shown. */
export function unitHint(stored: AmountUnit, effective: AmountUnit): string | null {
  if (stored === effective) return null;
  return stored === 'pct'
    ? 'Para ver %, pon el tamaño de la cuenta en Cuentas.'
    : 'Indica cuántos $ es 1R para ver los importes en R.';
}

/** What the 1R field stores: a positive number, else null. */
export const storedRValue = (value: number | string): number | null =>
  typeof value === 'number' && value > 0 ? value : null;
