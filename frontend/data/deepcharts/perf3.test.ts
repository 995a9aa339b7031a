import { describe, expect, it } from 'vitest';
import { historyRecord, msToTicks, perf3Bytes, type HistoryRecord } from '../../testing/fixtures/deepcharts';
import { parsePerf3, ticksToMs } from './perf3';

const NAME = 'Live_ACC01.perf3';
const ENTRY = Date.UTC(2025, 2, 14, 14, 30, 5, 123);
const EXIT = Date.UTC(2025, 2, 14, 14, 41, 0, 7);

describe('ticksToMs', () => {
  it.each([
    [629999999999999999n, null],
    [630000000000000000n, Date.UTC(1997, 4, 23, 16)],
    [650000000000000000n, Date.UTC(2060, 9, 7, 19, 33, 20)],
    [650000000000000001n, null],
    [-1n, null],
  ])('maps %s ticks to %s', (ticks, ms) => {
    expect(ticksToMs(ticks)).toBe(ms);
  });

  it('divides exactly, where a double would round the tick count', () => {
    expect(ticksToMs(msToTicks(ENTRY) + 9999n)).toBe(ENTRY);
    expect(ticksToMs(msToTicks(ENTRY) - 1n)).toBe(ENTRY - 1);
  });
});

describe('parsePerf3', () => {
  it('reads every field of a record', () => {
    const bytes = historyRecord({
      symbol: 'MNQ-202503-CME',
      entryTime: ENTRY,
      exitTime: EXIT,
      entryPrice: 21000.25,
      exitPrice: 21012.5,
      qty: 3,
      adverse: -4.25,
      favourable: 15.5,
    });
    expect(parsePerf3(NAME, bytes)).toEqual([
      {
        account: 'live/acc01',
        symbol: 'MNQ-202503-CME',
        side: 'long',
        qty: 3,
        entryTime: ENTRY,
        exitTime: EXIT,
        entryPrice: 21000.25,
        exitPrice: 21012.5,
        mae: 4.25,
        mfe: 15.5,
      },
    ]);
  });

  it.each([
    [-1, 2, 'long', 1, 2],
    [0, 2, 'long', 0, 2],
    [-1, 0, 'long', 1, 0],
    [1.25, -3.5, 'short', 1.25, 3.5],
    [1, 0, 'short', 1, 0],
    [0, -1, 'short', 0, 1],
    [0, 0, null, 0, 0],
  ])('adverse %d and favourable %d give side %s, mae %d, mfe %d', (adverse, favourable, side, mae, mfe) => {
    const [record] = parsePerf3(NAME, historyRecord({ adverse, favourable }));
    expect(record).toMatchObject({ side, mae, mfe });
  });

  it('gives nothing for a name that does not match', () => {
    expect(parsePerf3('history.perf3', historyRecord())).toEqual([]);
  });

  it('reads tick counts exactly, not through a double', () => {
    const [record] = parsePerf3(
      NAME,
      historyRecord({ entryTicks: msToTicks(ENTRY) + 9999n, exitTicks: msToTicks(EXIT) }),
    );
    expect(record!.entryTime).toBe(ENTRY);
  });

  it.each<[string, HistoryRecord]>([
    ['an entry tick count below the window', { entryTicks: 629999999999999999n }],
    ['an exit tick count above the window', { exitTicks: 650000000000000001n }],
    ['a zero entry price', { entryPrice: 0 }],
    ['a negative exit price', { exitPrice: -1 }],
    ['a NaN price', { entryPrice: NaN }],
    ['an infinite price', { exitPrice: Infinity }],
    ['a price of 10,000,000', { entryPrice: 10_000_000 }],
    ['a quantity of 0', { qty: 0 }],
    ['a negative quantity', { qty: -2 }],
    ['a quantity of 10,000', { qty: 10_000 }],
    ['a NaN excursion', { adverse: NaN }],
    ['an excursion of 10,000,000', { favourable: 10_000_000 }],
    ['an excursion of -10,000,000', { adverse: -10_000_000 }],
    ['a lower-case symbol', { symbol: 'mnq-202503-cme' }],
    ['a five-digit contract month', { symbol: 'MNQ-20250-CME' }],
    ['a one-letter exchange', { symbol: 'MNQ-202503-C' }],
  ])('skips a record with %s', (_case, record) => {
    expect(parsePerf3(NAME, historyRecord(record))).toEqual([]);
  });

  it.each<[string, HistoryRecord]>([
    ['the lowest tick count', { entryTicks: 630000000000000000n }],
    ['the highest tick count', { exitTicks: 650000000000000000n }],
    ['a quantity of 9,999', { qty: 9999 }],
    ['a price just under 10,000,000', { exitPrice: 9_999_999.99 }],
    ['a short symbol', { symbol: '6-202503-EU' }],
  ])('keeps a record with %s', (_case, record) => {
    expect(parsePerf3(NAME, historyRecord(record))).toHaveLength(1);
  });

  it('resumes one byte after a rejected candidate and finds a record that starts inside it', () => {
    const decoy = historyRecord({ qty: 0 });
    const real = historyRecord({ entryPrice: 100, exitPrice: 101 });
    // The decoy's symbol is complete but its record area overlaps the real entry.
    const bytes = perf3Bytes(decoy.subarray(0, 15), real);
    const records = parsePerf3(NAME, bytes);
    expect(records).toHaveLength(1);
    expect(records[0]!.entryPrice).toBe(100);
  });

  it('reads records separated by unrelated bytes, in file order', () => {
    const bytes = perf3Bytes(
      [0, 1, 2, 14, 77],
      historyRecord({ qty: 1 }),
      [9, 9, 9],
      historyRecord({ qty: 0 }),
      historyRecord({ qty: 2 }),
      [5, 5],
    );
    expect(parsePerf3(NAME, bytes).map((r) => r.qty)).toEqual([1, 2]);
  });

  it('stops at a record cut short and keeps the ones before it', () => {
    const whole = historyRecord({ qty: 1 });
    const cut = historyRecord({ qty: 2 });
    expect(parsePerf3(NAME, cut.subarray(0, cut.length - 1))).toEqual([]);
    expect(parsePerf3(NAME, perf3Bytes(whole, cut.subarray(0, cut.length - 1))).map((r) => r.qty)).toEqual([1]);
  });

  it('reads a record from a view into a larger buffer', () => {
    const bytes = perf3Bytes([1, 2, 3], historyRecord());
    expect(parsePerf3(NAME, bytes.subarray(3))).toHaveLength(1);
  });

  it('gives nothing for an empty file', () => {
    expect(parsePerf3(NAME, new Uint8Array())).toEqual([]);
  });
});
