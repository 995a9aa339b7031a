import { parseFillsName, symbolRoot } from './fileNames';
import { TIME_WINDOW_MS } from './perf3';
import type { Fill } from './types';

// Plain decimal notation only: optional sign, digits with an optional point, optional exponent.
// Anything else (a decimal comma, hex, "Infinity", an empty field) must skip the line, never become a number.
const DECIMAL = /^[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?$/;

/** The finite number a field holds, or null when the field is not a plain decimal number. */
function parseDecimal(field: string): number | null {
  const text = field.trim();
  if (!DECIMAL.test(text)) return null;
  const value = Number(text);
  return Number.isFinite(value) ? value : null;
}

/** Epoch milliseconds, or null when the field holds no number or a time outside the years DeepCharts can have
 *  written (a time like 1e20 has no day at all, and every date formatter throws on it). */
function parseTime(field: string): number | null {
  const time = parseDecimal(field);
  return time !== null && time >= TIME_WINDOW_MS.min && time <= TIME_WINDOW_MS.max ? time : null;
}

/**
 * Reads the executions of a `.fills` file, one per line: symbol;time ms;(unused);price;signed qty.
 * Lines that cannot be read are skipped; a file name that does not match gives nothing.
 */
export function parseFills(fileName: string, text: string): Fill[] {
  const name = parseFillsName(fileName);
  if (!name) return [];
  const fills: Fill[] = [];
  for (const rawLine of text.split('\n')) {
    const line = rawLine.trim();
    if (line === '') continue;
    const fields = line.split(';');
    if (fields.length < 5) continue;
    const time = parseTime(fields[1]);
    const price = parseDecimal(fields[3]);
    const qty = parseDecimal(fields[4]);
    if (time === null || price === null || qty === null || qty === 0) continue;
    const symbol = fields[0];
    fills.push({
      connection: name.connection,
      accountName: name.accountName,
      day: name.day,
      account: name.account,
      symbol,
      root: symbolRoot(symbol),
      time,
      price,
      qty,
    });
  }
  return fills;
}
