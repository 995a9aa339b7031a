import { parsePerfName } from './fileNames';
import { runInSlices, runToEnd, type SlicedWork } from './slices';
import type { Excursion, Side } from './types';

/** Bytes of the trade record that follows each symbol. */
export const RECORD_SIZE = 82;
const MIN_SYMBOL = 5;
const MAX_SYMBOL = 24;
const SYMBOL = /^[A-Z0-9]{1,6}-\d{6}-[A-Z]{2,6}$/;

// Record layout, offsets from the byte after the symbol; little-endian.
const ENTRY_TICKS = 9;
const ENTRY_PRICE = 17;
const QUANTITY = 25;
const EXIT_TICKS = 50;
const EXIT_PRICE = 58;
const ADVERSE = 66;
const FAVOURABLE = 74;

// .NET ticks (100 ns since 0001-01-01 UTC). The window keeps stray bytes from passing for a time.
const MIN_TICKS = 630000000000000000n;
const MAX_TICKS = 650000000000000000n;
const UNIX_EPOCH_TICKS = 621355968000000000n;
const TICKS_PER_MS = 10000n;

/** The same window in epoch milliseconds, for the times of execution lines. */
export const TIME_WINDOW_MS = {
  min: Number((MIN_TICKS - UNIX_EPOCH_TICKS) / TICKS_PER_MS),
  max: Number((MAX_TICKS - UNIX_EPOCH_TICKS) / TICKS_PER_MS),
};

const PRICE_LIMIT = 10_000_000;
const QTY_LIMIT = 10_000;

/** Epoch milliseconds of a .NET tick count, or null outside 1997-05-23 .. 2060-10-07. */
export function ticksToMs(ticks: bigint): number | null {
  if (ticks < MIN_TICKS || ticks > MAX_TICKS) return null;
  return Number((ticks - UNIX_EPOCH_TICKS) / TICKS_PER_MS);
}

function isPrice(value: number): boolean {
  return Number.isFinite(value) && value > 0 && value < PRICE_LIMIT;
}

function isExcursion(value: number): boolean {
  return Number.isFinite(value) && Math.abs(value) < PRICE_LIMIT;
}

function sideOf(adverse: number, favourable: number): Side | null {
  if (favourable > 0 || adverse < 0) return 'long';
  if (favourable < 0 || adverse > 0) return 'short';
  return null;
}

function latin1(bytes: Uint8Array, start: number, end: number): string {
  return String.fromCharCode(...bytes.subarray(start, end));
}

function readRecord(view: DataView, at: number, account: string, symbol: string): Excursion | null {
  const entryTime = ticksToMs(view.getBigInt64(at + ENTRY_TICKS, true));
  const exitTime = ticksToMs(view.getBigInt64(at + EXIT_TICKS, true));
  const entryPrice = view.getFloat64(at + ENTRY_PRICE, true);
  const exitPrice = view.getFloat64(at + EXIT_PRICE, true);
  const qty = view.getInt32(at + QUANTITY, true);
  const adverse = view.getFloat64(at + ADVERSE, true);
  const favourable = view.getFloat64(at + FAVOURABLE, true);
  if (entryTime === null || exitTime === null) return null;
  if (!isPrice(entryPrice) || !isPrice(exitPrice)) return null;
  if (qty <= 0 || qty >= QTY_LIMIT) return null;
  if (!isExcursion(adverse) || !isExcursion(favourable)) return null;
  return {
    account,
    symbol,
    side: sideOf(adverse, favourable),
    qty,
    entryTime,
    exitTime,
    entryPrice,
    exitPrice,
    mae: Math.abs(adverse),
    mfe: Math.abs(favourable),
  };
}

const POSITIONS_PER_CHECKPOINT = 65_536;

/**
 * Scans a `.perf3` history file for length-prefixed contract symbols, each followed by a trade record.
 * The format is not documented, so every byte is a candidate start and only plausible records count;
 * after a record that passed the scan resumes behind it. Pauses every 64 Ki positions.
 */
function* scanRecords(account: string, bytes: Uint8Array, records: Excursion[]): SlicedWork {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  let p = 0;
  let positions = 0;
  while (p < bytes.length) {
    if (++positions % POSITIONS_PER_CHECKPOINT === 0) yield;
    const length = bytes[p]!;
    const start = p + 1 + length;
    if (length < MIN_SYMBOL || length > MAX_SYMBOL || start + RECORD_SIZE > bytes.length) {
      p += 1;
      continue;
    }
    const symbol = latin1(bytes, p + 1, start);
    const record = SYMBOL.test(symbol) ? readRecord(view, start, account, symbol) : null;
    if (record) {
      records.push(record);
      p = start + RECORD_SIZE;
    } else {
      p += 1;
    }
  }
}

export function parsePerf3(fileName: string, bytes: Uint8Array): Excursion[] {
  const account = parsePerfName(fileName);
  const records: Excursion[] = [];
  if (account !== null) runToEnd(scanRecords(account, bytes, records));
  return records;
}

/** The same records as `parsePerf3`, scanned in slices that leave the page responsive. */
export async function parsePerf3InSlices(fileName: string, bytes: Uint8Array, budgetMs?: number): Promise<Excursion[]> {
  const account = parsePerfName(fileName);
  const records: Excursion[] = [];
  if (account !== null) await runInSlices(scanRecords(account, bytes, records), budgetMs);
  return records;
}
