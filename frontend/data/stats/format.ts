// Spanish (es-ES) number and time texts, built by hand: the web view's formatter differs on details such as the
// two-digit day, and a hand-built one is identical on every engine.

import { scaledHalfUp } from '../deepcharts/rounding';
import { pad2 } from '../format/pad2';

const MISSING = '—';

function groupThousands(digits: string): string {
  // es-ES groups the integer part only from five digits on: 1234 but 12.345.
  if (digits.length < 5) return digits;
  let out = '';
  for (let end = digits.length; end > 0; end -= 3) {
    out = digits.slice(Math.max(0, end - 3), end) + (out ? '.' + out : '');
  }
  return out;
}

/** |value| with `decimals` decimals, halves away from zero; trailing zeros dropped unless `fixed`. */
function formatAbs(value: number, decimals: number, fixed: boolean): string {
  const scale = 10 ** decimals;
  // Half-up on the absolute value is half away from zero.
  const scaled = scaledHalfUp(Math.abs(value), decimals);
  const whole = Math.floor(scaled / scale);
  let fraction = decimals > 0 ? String(scaled - whole * scale).padStart(decimals, '0') : '';
  if (!fixed) fraction = fraction.replace(/0+$/, '');
  return groupThousands(String(whole)) + (fraction ? ',' + fraction : '');
}

/** "$1234,50", "-$12.345,68"; the sign comes from the unrounded value. Only 0 decimals differs from two. */
export function formatMoney(value: number | null | undefined, decimals = 2): string {
  if (value == null) return MISSING;
  return (value < 0 ? '-' : '') + '$' + formatAbs(value, decimals === 0 ? 0 : 2, true);
}

/** At most two decimals, no trailing zeros: "1,5", "12.345,67", "2". */
export function formatNumber(value: number | null | undefined): string {
  if (value == null) return MISSING;
  return (value < 0 ? '-' : '') + formatAbs(value, 2, false);
}

export type PnlColor = 'teal.5' | 'red.5' | 'dimmed';

export function pnlColor(value: number | null | undefined): PnlColor {
  if (value == null) return 'dimmed';
  return value > 0 ? 'teal.5' : value < 0 ? 'red.5' : 'dimmed';
}

/** Local "dd/mm, hh:mm:ss"; 0 or missing gives "—". */
export function formatDateTime(time: number | null | undefined): string {
  if (!time) return MISSING;
  const d = new Date(time);
  return `${pad2(d.getDate())}/${pad2(d.getMonth() + 1)}, ${pad2(d.getHours())}:${pad2(d.getMinutes())}:${pad2(d.getSeconds())}`;
}
