import { parseFillsName, symbolRoot, type FillsName } from './fileNames';
import { TIME_WINDOW_MS } from './perf3';
import { runInSlices, runToEnd, type SlicedWork } from './slices';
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

/** The symbol and its root, as read before. */
interface KnownSymbol {
  symbol: string;
  root: string;
}

// One pair of strings per contract for all the fills that name it: a field cut from a file's text would keep the
// whole text alive as long as its fill. Emptied when full, so a file of junk symbols cannot make it grow for good.
const SYMBOLS_KEPT = 1_000;
const knownSymbols = new Map<string, KnownSymbol>();

function symbolOf(field: string): KnownSymbol {
  let known = knownSymbols.get(field);
  if (known === undefined) {
    if (knownSymbols.size >= SYMBOLS_KEPT) knownSymbols.clear();
    knownSymbols.set(field, (known = { symbol: field, root: symbolRoot(field) }));
  }
  return known;
}

/** One line: symbol;time ms;(unused);price;signed qty. Null when it cannot be read. */
function readLine(name: FillsName, rawLine: string): Fill | null {
  const line = rawLine.trim();
  if (line === '') return null;
  // Fields after the fifth are never read, so a long run of junk is not cut into pieces.
  const fields = line.split(';', 5);
  const [symbol, timeField, , priceField, qtyField] = fields;
  if (symbol === undefined || timeField === undefined || priceField === undefined || qtyField === undefined)
    return null;
  const time = parseTime(timeField);
  const price = parseDecimal(priceField);
  const qty = parseDecimal(qtyField);
  if (time === null || price === null || qty === null || qty === 0) return null;
  const { symbol: kept, root } = symbolOf(symbol);
  return {
    connection: name.connection,
    accountName: name.accountName,
    day: name.day,
    account: name.account,
    symbol: kept,
    root,
    time,
    price,
    qty,
  };
}

const LINES_PER_CHECKPOINT = 1_000;

/** Walks the text line by line (no split of the whole file), pausing every thousand lines. */
function* readLines(name: FillsName, text: string, fills: Fill[]): SlicedWork {
  let count = 0;
  for (let start = 0; start <= text.length;) {
    const newline = text.indexOf('\n', start);
    const end = newline < 0 ? text.length : newline;
    const fill = readLine(name, text.slice(start, end));
    if (fill) fills.push(fill);
    start = end + 1;
    if (++count % LINES_PER_CHECKPOINT === 0) yield;
  }
}

/**
 * Reads the executions of a `.fills` file, one per line. Lines that cannot be read are skipped; a file name that
 * does not match gives nothing.
 */
export function parseFills(fileName: string, text: string): Fill[] {
  const name = parseFillsName(fileName);
  const fills: Fill[] = [];
  if (name) runToEnd(readLines(name, text, fills));
  return fills;
}

/** The same records as `parseFills`, read in slices that leave the page responsive. */
export async function parseFillsInSlices(fileName: string, text: string, budgetMs?: number): Promise<Fill[]> {
  const name = parseFillsName(fileName);
  const fills: Fill[] = [];
  if (name) await runInSlices(readLines(name, text, fills), budgetMs);
  return fills;
}
