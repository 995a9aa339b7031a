import { parseFillsName, symbolRoot } from './fileNames';
import type { Fill } from './types';

// Plain decimal notation only: optional sign, digits with an optional point, optional exponent.
// Anything else (a decimal comma, hex, "Infinity", an empty field) must skip the line, never become a number.
const DECIMAL = /^[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?$/;

/** The finite number a field holds, or null when the field is not a plain decimal number. */
export function parseDecimal(field: string): number | null {
  const text = field.trim();
  if (!DECIMAL.test(text)) return null;
  const value = Number(text);
  return Number.isFinite(value) ? value : null;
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
    const time = parseDecimal(fields[1]);
    const price = parseDecimal(fields[3]);
    const qty = parseDecimal(fields[4]);
    if (time === null || price === null || qty === null || qty === 0) continue;
    const symbol = fields[0];
    fills.push({ ...name, symbol, root: symbolRoot(symbol), time, price, qty });
  }
  return fills;
}
