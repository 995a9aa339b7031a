// How share cards write amounts: in dollars, as a percentage of the account size, or hidden.
import { formatMoney } from '../../data/stats/format';
import { fixedDecimals } from '../dashboard/numberText';
import type { AmountFormat } from './cardTypes';

export const MINUS = '\u2212';
export const HIDDEN = '•••';

/** An amount on a card; `showPlus` puts "+" before a gain (never in the hidden mode, which always signs). */
export function formatCardAmount(value: number, format: AmountFormat, showPlus = true): string {
  if (format.mode === 'hidden') return value > 0 ? `+ ${HIDDEN}` : value < 0 ? `${MINUS} ${HIDDEN}` : HIDDEN;
  const sign = showPlus && value > 0 ? '+' : value < 0 ? MINUS : '';
  if (format.mode === 'pct' && format.size) {
    return `${sign}${fixedDecimals((Math.abs(value) / format.size) * 100, 2)}%`;
  }
  return sign + formatMoney(Math.abs(value), 0);
}

/** The dialog offers "pct" only with a size; a size that went away falls back to dollars. */
export const effectiveFormat = (format: AmountFormat): AmountFormat =>
  format.mode === 'pct' && !format.size ? { mode: 'usd', size: format.size } : format;

export const capitalize = (text: string): string => text.charAt(0).toUpperCase() + text.slice(1);

/** The account card's money text: no percentages there, only dollars or hidden. */
export const accountMoney = (value: number, hidden: boolean): string => (hidden ? HIDDEN : formatMoney(value, 0));

/** Every amount in a text (digits, points, commas, "$" and "€") hidden, its words kept. */
export const hideAmountRuns = (text: string): string => text.replace(/[\d.,$€]+/g, HIDDEN);
