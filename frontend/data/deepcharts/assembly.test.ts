import { describe, expect, it } from 'vitest';
import {
  fillsText,
  historyRecord,
  perf3Bytes,
  type FillLine,
  type HistoryRecord,
} from '../../testing/fixtures/deepcharts';
import {
  assembleTrades,
  buildFillsTrades,
  buildHistoryTrades,
  buildRawTrades,
  matchExcursion,
  type AccountSettings,
} from './assembly';
import { parseFillsName } from './fileNames';
import { parseFills } from './fills';
import { parsePerf3 } from './perf3';
import { tradingDay } from './tradingDay';
import type { Excursion, Fill, Trade } from './types';

const T0 = Date.UTC(2025, 2, 14, 14, 30);
const t = (minutes: number) => T0 + minutes * 60_000;
const ACC = 'live/acc01';
const DAY1 = 'Live_ACC01_2025-03-14.fills';
const DAY2 = 'Live_ACC01_2025-03-15.fills';
const DAY3 = 'Live_ACC01_2025-03-16.fills';
const HISTORY = 'Live_ACC01.perf3';

type Line = FillLine & { file?: string };

/** Fills as the watcher reports them: each line written to its file and read back, files in first-seen order. */
function fillsFrom(lines: readonly Line[]): Fill[] {
  const files = new Map<string, FillLine[]>();
  for (const { file = DAY1, ...line } of lines) files.set(file, [...(files.get(file) ?? []), line]);
  return [...files].flatMap(([file, fileLines]) => parseFills(file, fillsText(fileLines)));
}

function historyFrom(records: readonly HistoryRecord[], file = HISTORY): Excursion[] {
  return parsePerf3(file, perf3Bytes(...records.map((r) => historyRecord(r))));
}

function account(key: string, settings: Partial<AccountSettings> = {}): AccountSettings {
  return { key, commission_rt: null, merged_into: null, hidden: 0, ...settings };
}

function trades(
  lines: readonly Line[],
  accounts: readonly AccountSettings[] = [],
  excursions: Excursion[] = [],
): Trade[] {
  return assembleTrades(buildFillsTrades(fillsFrom(lines)), excursions, accounts);
}

describe('trades from fills', () => {
  it.each<[string, Line[], Partial<Trade>[]]>([
    [
      'a long round trip with commission',
      [
        { time: t(1), price: 21000, qty: 2 },
        { time: t(2), price: 21010.25, qty: -2 },
      ],
      [
        {
          id: `${ACC}|MNQ-202503-CME|${t(1)}`,
          side: 'long',
          status: 'closed',
          source: 'fills',
          day: '2025-03-14',
          entryTime: t(1),
          exitTime: t(2),
          qty: 2,
          closedQty: 2,
          entryPrice: 21000,
          exitPrice: 21010.25,
          points: 20.5,
          grossPnl: 41,
          commission: 2.08,
          netPnl: 38.92,
        },
      ],
    ],
    [
      'a short round trip',
      [
        { time: t(1), price: 100, qty: -2 },
        { time: t(2), price: 99, qty: 2 },
      ],
      [{ side: 'short', status: 'closed', points: 2, grossPnl: 4, commission: 2.08, netPnl: 1.92 }],
    ],
    [
      'an addition and a partial close, still open',
      [
        { file: DAY1, time: t(1), price: 100, qty: 1 },
        { file: DAY2, time: t(2), price: 102, qty: 1 },
        { file: DAY2, time: t(3), price: 104, qty: -1 },
      ],
      [
        {
          side: 'long',
          status: 'open',
          day: '2025-03-14',
          exitTime: null,
          qty: 2,
          closedQty: 1,
          entryPrice: 101,
          exitPrice: 104,
          points: 3,
          grossPnl: 6,
          commission: 0,
          netPnl: 6,
        },
      ],
    ],
    [
      'an addition closed in two parts',
      [
        { file: DAY1, time: t(1), price: 100, qty: 1 },
        { file: DAY2, time: t(2), price: 102, qty: 1 },
        { file: DAY2, time: t(3), price: 104, qty: -1 },
        { file: DAY3, time: t(4), price: 106, qty: -1 },
      ],
      [
        {
          status: 'closed',
          day: '2025-03-16',
          exitTime: t(4),
          qty: 2,
          closedQty: 2,
          entryPrice: 101,
          exitPrice: 105,
          points: 8,
          grossPnl: 16,
          commission: 2.08,
          netPnl: 13.92,
        },
      ],
    ],
    [
      'a reversal split across two trades',
      [
        { time: t(1), price: 100, qty: 1 },
        { time: t(2), price: 102, qty: -3 },
      ],
      [
        { side: 'long', status: 'closed', qty: 1, closedQty: 1, points: 2, grossPnl: 4 },
        {
          id: `${ACC}|MNQ-202503-CME|${t(2)}`,
          side: 'short',
          status: 'open',
          qty: 2,
          closedQty: 0,
          entryPrice: 102,
          exitPrice: null,
          exitTime: null,
          points: 0,
          grossPnl: 0,
          commission: 0,
        },
      ],
    ],
    [
      'a position never closed',
      [{ time: t(1), price: 100, qty: 3 }],
      [{ status: 'open', exitPrice: null, points: 0, grossPnl: 0, netPnl: 0 }],
    ],
    [
      'a root outside the instrument table',
      [
        { symbol: 'ZN-202503-CBOT', time: t(1), price: 110, qty: 1 },
        { symbol: 'ZN-202503-CBOT', time: t(2), price: 111, qty: -1 },
      ],
      [{ root: 'ZN', points: 1, grossPnl: null, commission: 1.04, netPnl: null, maeUsd: null }],
    ],
    [
      'crude oil, where the raw product is rounded once',
      [
        { symbol: 'CL-202504-NYMEX', time: t(1), price: 70.01, qty: 1 },
        { symbol: 'CL-202504-NYMEX', time: t(2), price: 70.02, qty: -1 },
      ],
      [{ root: 'CL', points: 0.01, grossPnl: 10 }],
    ],
  ])('%s', (_case, lines, expected) => {
    const built = trades(lines, [account(ACC, { commission_rt: 1.04 })]);
    expect(built).toHaveLength(expected.length);
    expected.forEach((fields, i) => expect(built[i]).toMatchObject(fields));
  });

  it('gives both trades of a reversal their share of the reversing fill', () => {
    const [closed, open] = buildFillsTrades(
      fillsFrom([
        { time: t(1), price: 100, qty: 1 },
        { time: t(2), price: 102, qty: -3 },
      ]),
    );
    expect(closed!.fills.map((f) => f.qty)).toEqual([1, -1]);
    expect(open!.fills.map((f) => [f.time, f.qty])).toEqual([[t(2), -2]]);
  });

  it('keeps accounts and symbols apart, symbols compared as written', () => {
    const built = buildFillsTrades(
      fillsFrom([
        { time: t(1), price: 100, qty: 1 },
        { file: 'Live_ACC02_2025-03-14.fills', time: t(2), price: 100, qty: -1 },
        { symbol: 'mnq-202503-cme', time: t(3), price: 100, qty: -1 },
      ]),
    );
    expect(built.map((trade) => [trade.account, trade.symbol, trade.status])).toEqual([
      [ACC, 'MNQ-202503-CME', 'open'],
      ['live/acc02', 'MNQ-202503-CME', 'open'],
      [ACC, 'mnq-202503-cme', 'open'],
    ]);
  });

  it('takes fills of equal time in the order of their files and lines', () => {
    const built = buildFillsTrades(
      fillsFrom([
        { file: DAY2, time: t(5), price: 110, qty: -1 },
        { file: DAY1, time: t(5), price: 100, qty: 1 },
      ]),
    );
    expect(built).toMatchObject([
      { side: 'short', status: 'closed', entryPrice: 110, exitPrice: 100, day: '2025-03-14' },
    ]);
  });

  it('leaves out a fill whose quantity is not a finite number instead of hanging', () => {
    const good = fillsFrom([{ time: t(1), price: 100, qty: 1 }])[0]!;
    const bad = [NaN, Infinity, -Infinity].map((qty, i) => ({ ...good, time: t(2 + i), qty }));
    const built = buildFillsTrades([good, ...bad, { ...good, time: t(9), qty: -1 }]);
    expect(built).toMatchObject([{ status: 'closed', qty: 1, points: 0 }]);
  });
});

describe('matchExcursion', () => {
  const trade = { account: ACC, symbol: 'MNQ-202503-CME', entryTime: T0, entryPrice: 21000 };
  const record = (entryTime: number, entryPrice = 21000, extra: Partial<Excursion> = {}): Excursion => ({
    account: ACC,
    symbol: 'MNQ-202503-CME',
    side: 'long',
    qty: 1,
    entryTime,
    exitTime: entryTime + 60_000,
    entryPrice,
    exitPrice: entryPrice + 1,
    mae: 1,
    mfe: 2,
    ...extra,
  });

  it.each<[string, Excursion[], number | null]>([
    ['the closer of 30 s and 60 s', [record(T0 + 60_000), record(T0 - 30_000)], 1],
    ['the first listed of two at the same distance', [record(T0 + 45_000), record(T0 - 45_000)], 0],
    ['the first listed of two at the same time', [record(T0, 21000.5), record(T0, 21000)], 0],
    ['a record exactly 90 s away', [record(T0 - 90_000)], 0],
    ['no record 90.001 s away', [record(T0 + 90_001)], null],
    ['a price exactly 0.5 away', [record(T0, 20999.5)], 0],
    ['no price 0.5000001 away', [record(T0, 21000.5000001)], null],
    ['a close price over a closer time', [record(T0, 21001), record(T0 + 80_000, 21000.25)], 1],
    ['no other symbol spelling', [record(T0, 21000, { symbol: 'mnq-202503-cme' })], null],
    ['no other account', [record(T0, 21000, { account: 'live/acc02' })], null],
    ['a record with no side', [record(T0, 21000, { side: null })], 0],
  ])('finds %s', (_case, records, index) => {
    expect(matchExcursion(records, trade)).toBe(index === null ? null : records[index]);
  });
});

describe('history trades', () => {
  const entry: HistoryRecord = { entryTime: t(1), entryPrice: 100, adverse: -1, favourable: 8 };

  it('joins the pieces of one position into one trade', () => {
    const excursions = historyFrom([
      { ...entry, qty: 1, exitTime: t(2), exitPrice: 104 },
      { ...entry, qty: 2, exitTime: t(3), exitPrice: 106 },
    ]);
    const [trade, ...rest] = buildHistoryTrades(excursions, new Set(), []);
    expect(rest).toEqual([]);
    expect(trade).toMatchObject({
      id: `${ACC}|MNQ-202503-CME|${t(1)}`,
      account: ACC,
      root: 'MNQ',
      side: 'long',
      status: 'closed',
      source: 'history',
      day: tradingDay(t(3)),
      entryTime: t(1),
      exitTime: t(3),
      qty: 3,
      closedQty: 3,
      entryPrice: 100,
      points: 16,
      grossPnl: 32,
      fills: [],
    });
    expect(trade!.exitPrice).toBeCloseTo(105.333333333, 8);
  });

  it('keeps positions with another entry price or side apart', () => {
    const excursions = historyFrom([
      { ...entry, exitPrice: 104 },
      { ...entry, entryPrice: 100.25, exitPrice: 104 },
      { ...entry, adverse: 1, favourable: -8, exitPrice: 96 },
    ]);
    expect(buildHistoryTrades(excursions, new Set(), []).map((h) => [h.entryPrice, h.side, h.points])).toEqual([
      [100, 'long', 4],
      [100.25, 'long', 3.75],
      [100, 'short', 4],
    ]);
  });

  it('adds no trade for an account-day that a fills file covers, even an empty one', () => {
    const excursions = historyFrom([{ ...entry, exitTime: t(2) }]);
    const name = parseFillsName(`Live_ACC01_${tradingDay(t(2))}.fills`)!;
    expect(parseFills(`Live_ACC01_${tradingDay(t(2))}.fills`, '')).toEqual([]);
    expect(buildHistoryTrades(excursions, new Set([`${name.account}|${name.day}`]), [])).toEqual([]);
    expect(buildHistoryTrades(excursions, new Set([`live/acc02|${name.day}`]), [])).toHaveLength(1);
  });

  it('adds no trade that a trade from fills already explains, open or closed', () => {
    const excursions = historyFrom([{ ...entry, entryTime: T0, entryPrice: 21000 }]);
    const near = buildFillsTrades(fillsFrom([{ file: DAY3, time: T0 + 90_000, price: 21000.5, qty: 1 }]));
    const far = buildFillsTrades(fillsFrom([{ file: DAY3, time: T0 + 90_001, price: 21000, qty: 1 }]));
    expect(buildHistoryTrades(excursions, new Set(), near)).toEqual([]);
    expect(buildHistoryTrades(excursions, new Set(), far)).toHaveLength(1);
  });

  it('adds no trade for a record without a side', () => {
    expect(buildHistoryTrades(historyFrom([{ ...entry, adverse: 0, favourable: 0 }]), new Set(), [])).toEqual([]);
  });
});

describe('raw trades of a scan', () => {
  it('joins trades from fills and history by entry time, fills first on equal times', () => {
    const fills = fillsFrom([
      { file: 'Live_ACC02_2025-03-14.fills', time: t(1), price: 100, qty: 1 },
      { file: 'Live_ACC02_2025-03-14.fills', time: t(3), price: 101, qty: -1 },
    ]);
    const excursions = historyFrom([
      { entryTime: t(1), exitTime: t(2) },
      { entryTime: t(0), exitTime: t(2) },
    ]);
    const raw = buildRawTrades({ fills, excursions, covered: new Set() });
    expect(raw.map((r) => [r.source, r.entryTime])).toEqual([
      ['history', t(0)],
      ['fills', t(1)],
      ['history', t(1)],
    ]);
  });
});

describe('assembleTrades', () => {
  const A = 'live/a';
  const B = 'live/b';
  const C = 'live/c';
  const roundTrip = (acct: string, minute: number): Line[] => [
    { file: `Live_${acct.slice(5)}_2025-03-14.fills`, time: t(minute), price: 100, qty: 1 },
    { file: `Live_${acct.slice(5)}_2025-03-14.fills`, time: t(minute + 1), price: 101, qty: -1 },
  ];
  const lines = [...roundTrip(A, 0), ...roundTrip(B, 10), ...roundTrip(C, 20)];
  const owners = (accounts: AccountSettings[]) =>
    trades(lines, accounts).map((trade) => [trade.sourceAccount, trade.account, trade.commission]);

  it.each<[string, AccountSettings[], [string, string, number][]]>([
    [
      'no rows',
      [],
      [
        [A, A, 0],
        [B, B, 0],
        [C, C, 0],
      ],
    ],
    [
      'A merged into B: B account and commission',
      [account(A, { merged_into: B, commission_rt: 9 }), account(B, { commission_rt: 1.5 })],
      [
        [A, B, 1.5],
        [B, B, 1.5],
        [C, C, 0],
      ],
    ],
    [
      'A and B merged into each other keep their own trades',
      [account(A, { merged_into: B, commission_rt: 1 }), account(B, { merged_into: A, commission_rt: 2 })],
      [
        [A, A, 1],
        [B, B, 2],
        [C, C, 0],
      ],
    ],
    [
      'a chain into a cycle stops at the first account of the cycle it reaches',
      [account(C, { merged_into: A }), account(A, { merged_into: B }), account(B, { merged_into: A })],
      [
        [A, A, 0],
        [B, B, 0],
        [C, A, 0],
      ],
    ],
    [
      'B removed drops the trades of B and of A merged into it',
      [account(A, { merged_into: B }), account(B, { hidden: 2 })],
      [[C, C, 0]],
    ],
    [
      'A removed but merged into B keeps its trades under B',
      [account(A, { merged_into: B, hidden: 2 }), account(B)],
      [
        [A, B, 0],
        [B, B, 0],
        [C, C, 0],
      ],
    ],
    [
      'A hidden keeps its trades',
      [account(A, { hidden: 1 })],
      [
        [A, A, 0],
        [B, B, 0],
        [C, C, 0],
      ],
    ],
    [
      'a merge into an account without a row',
      [account(A, { merged_into: 'live/z', commission_rt: 3 })],
      [
        [A, 'live/z', 0],
        [B, B, 0],
        [C, C, 0],
      ],
    ],
    [
      'an empty merge target counts as no merge',
      [account(A, { merged_into: '', commission_rt: 3 })],
      [
        [A, A, 3],
        [B, B, 0],
        [C, C, 0],
      ],
    ],
  ])('%s', (_case, accounts, expected) => {
    expect(owners(accounts)).toEqual(expected);
  });

  it('keeps the id of the file account through merges', () => {
    const [merged] = trades(roundTrip(A, 0), [account(A, { merged_into: B })]);
    expect(merged!.id).toBe(`${A}|MNQ-202503-CME|${t(0)}`);
  });

  it('gives a closed trade the excursions of its history record, in dollars over the whole quantity', () => {
    const excursions = historyFrom([
      { entryTime: t(1) + 20_000, entryPrice: 21000.25, adverse: -3.25, favourable: 10.5 },
    ]);
    const [trade] = trades(
      [
        { time: t(1), price: 21000, qty: 3 },
        { time: t(2), price: 21001, qty: -3 },
      ],
      [],
      excursions,
    );
    expect(trade).toMatchObject({ mae: 3.25, mfe: 10.5, maeUsd: 19.5, mfeUsd: 63 });
  });

  it('matches records without a side too, and never an open trade', () => {
    const excursions = historyFrom([{ entryTime: t(1), entryPrice: 100, adverse: 0, favourable: 0 }]);
    const [closed] = trades(
      [
        { time: t(1), price: 100, qty: 1 },
        { time: t(2), price: 101, qty: -1 },
      ],
      [],
      excursions,
    );
    const [open] = trades([{ time: t(1), price: 100, qty: 1 }], [], excursions);
    expect(closed).toMatchObject({ mae: 0, mfe: 0, maeUsd: 0, mfeUsd: 0 });
    expect(open).toMatchObject({ mae: null, mfe: null, maeUsd: null, mfeUsd: null });
  });

  it('gives a history trade its own first record as excursion', () => {
    const excursions = historyFrom([
      { entryTime: t(1), entryPrice: 100, qty: 1, exitPrice: 101, adverse: -1, favourable: 2 },
      { entryTime: t(1), entryPrice: 100, qty: 1, exitPrice: 103, adverse: -5, favourable: 6 },
    ]);
    const raw = buildRawTrades({ fills: [], excursions, covered: new Set() });
    expect(assembleTrades(raw, excursions, [])).toMatchObject([
      { source: 'history', qty: 2, mae: 1, mfe: 2, maeUsd: 4, mfeUsd: 8 },
    ]);
  });
});

describe('determinism', () => {
  // Three accounts, two symbols, five days; every execution at its own time.
  function scanFiles(): Map<string, FillLine[]> {
    const files = new Map<string, FillLine[]>();
    let seed = 7;
    const next = () => (seed = (seed * 48271) % 2147483647);
    for (let i = 0; i < 600; i++) {
      const file = `Live_ACC${i % 3}_2025-03-1${(i >> 7) % 5}.fills`;
      const symbol = i % 2 ? 'MNQ-202503-CME' : 'ES-202503-CME';
      const line = { symbol, time: t(i), price: 20000 + (next() % 400) / 4, qty: (next() % 5) - 2 || 1 };
      files.set(file, [...(files.get(file) ?? []), line]);
    }
    return files;
  }

  function rebuild(files: [string, FillLine[]][]): Trade[] {
    const fills = files.flatMap(([name, lines]) => parseFills(name, fillsText(lines)));
    const covered = new Set(files.map(([name]) => parseFillsName(name)!).map((n) => `${n.account}|${n.day}`));
    // Two positions entered at the same time at other prices share account, symbol and entry time.
    const excursions = historyFrom(
      [
        { entryTime: t(5), exitTime: t(900) },
        { entryTime: t(5), entryPrice: 20200, exitTime: t(900) },
        { entryTime: t(40), entryPrice: 20010 },
      ],
      'Live_ACC1.perf3',
    );
    return assembleTrades(buildRawTrades({ fills, excursions, covered }), excursions, [
      account('live/acc2', { commission_rt: 0.5 }),
    ]);
  }

  it('rebuilds the same trades whatever the order of files and lines', () => {
    const files = [...scanFiles()];
    const shuffled = files
      .reverse()
      .map(([name, fileLines]) => [name, [...fileLines].reverse()] as [string, FillLine[]]);
    const first = rebuild([...scanFiles()]);
    expect(first.length).toBeGreaterThan(20);
    expect(first.some((trade) => trade.source === 'history')).toBe(true);
    expect(new Set(first.map((trade) => trade.id)).size).toBe(first.length);
    expect(rebuild(shuffled)).toEqual(first);
  });

  it('gives trades that share account, symbol and entry an id each; the first keeps the plain id, later ones follow', () => {
    const id = `${ACC}|MNQ-202503-CME|${t(1)}`;
    const fills = fillsFrom([
      { time: t(1), price: 100, qty: 1 },
      { time: t(3), price: 101, qty: -1 },
      { time: t(4), price: 100, qty: 1 },
      { time: t(5), price: 101, qty: -1 },
    ]);
    // Closed on a day that no fills file covers, at entry prices that no trade from fills explains.
    const records: HistoryRecord[] = [110, 120].map((entryPrice) => ({ entryTime: t(1), entryPrice, exitTime: t(2) }));
    const idsOf = (history: HistoryRecord[]) =>
      buildRawTrades({ fills, excursions: historyFrom(history), covered: new Set() }).map((trade) => trade.id);
    const ids = idsOf(records);
    expect(ids).toEqual([id, `${id}#2`, `${id}#3`, `${ACC}|MNQ-202503-CME|${t(4)}`]);
    expect(idsOf(records)).toEqual(ids);
    // A record appended to the history file later takes the next suffix; the trades read before keep theirs.
    const appended = idsOf([...records, { entryTime: t(1), entryPrice: 90, exitTime: t(2) }]);
    expect(appended).toEqual([...ids.slice(0, 3), `${id}#4`, ids[3]]);
  });

  it('keeps the ids of earlier trades when executions are appended', () => {
    const files = [...scanFiles()];
    const before = rebuild(files);
    const [lastName, lastLines] = files[files.length - 1]!;
    const later = [
      ...files.slice(0, -1),
      [lastName, [...lastLines, { time: t(2000), price: 20000, qty: 3 }]] as [string, FillLine[]],
    ];
    const after = new Set(rebuild(later).map((trade) => trade.id));
    for (const trade of before) expect(after.has(trade.id)).toBe(true);
  });
});
