import { describe, expect, it } from 'vitest';
import { computeKpis, dailyResults, equityCurve } from './kpis';
import type { StatRow } from './results';
import { roundCents } from '../deepcharts/rounding';

/** Rows one minute apart in time order, each held 30 s, all on one day unless given. */
const rows = (results: number[], day = '2024-03-05'): StatRow[] =>
  results.map((netPnl, i) => ({ day, entryTime: i * 60_000, exitTime: i * 60_000 + 30_000, netPnl }));

describe('roundCents', () => {
  it.each([
    [0.125, 0.13],
    [-0.125, -0.12],
    [1.005, 1.01],
    [-1.005, -1],
    [2.675, 2.68],
    [0.1 + 0.2, 0.3],
    [-0.004, 0],
    [1234.5649, 1234.56],
  ])('%s -> %s', (value, expected) => {
    expect(roundCents(value)).toBe(expected);
  });

  it('sends every half cent towards +infinity and leaves values just off it alone, up to a million dollars', () => {
    const wrong: string[] = [];
    const check = (text: string, expected: number) => {
      if (roundCents(Number(text)) !== expected) wrong.push(text);
    };
    for (let k = 0; k < 100_000_000; k += 997) {
      const text = `${Math.floor(k / 100)}.${String(k % 100).padStart(2, '0')}5`;
      check(text, (k + 1) / 100);
      check(`-${text}`, -k / 100);
      check(`${text}`.replace(/5$/, '49'), k / 100);
      check(`-${text}`.replace(/5$/, '51'), -(k + 1) / 100);
    }
    expect(wrong).toEqual([]);
  });
});

describe('computeKpis', () => {
  it('gives the empty set without rows', () => {
    expect(computeKpis([])).toEqual({
      net: 0,
      trades: 0,
      wins: 0,
      losses: 0,
      winRate: 0,
      avgWin: 0,
      avgLoss: 0,
      profitFactor: null,
      expectancy: 0,
      largestWin: 0,
      largestLoss: 0,
      maxWinStreak: 0,
      maxLossStreak: 0,
      winRuns: [],
      lossRuns: [],
      currentStreak: 0,
      days: 0,
      greenDays: 0,
      dayWinRate: 0,
      bestDay: null,
      worstDay: null,
      maxDrawdown: 0,
      avgHoldMs: 0,
    });
    expect(dailyResults([])).toEqual([]);
    expect(equityCurve([])).toEqual([]);
  });

  it('counts a zero result in neither side and lets it end both runs', () => {
    const k = computeKpis(rows([100, 50, -30, 0, 20, 20]));
    expect(k).toMatchObject({
      net: 160,
      trades: 6,
      wins: 4,
      losses: 1,
      winRate: 0.8,
      winRuns: [2, 2],
      lossRuns: [1],
      maxWinStreak: 2,
      maxLossStreak: 1,
      currentStreak: 2,
      profitFactor: 6.33,
      expectancy: 26.67,
      avgWin: 47.5,
      avgLoss: -30,
      largestWin: 100,
      largestLoss: -30,
    });
  });

  it.each<[string, number[], Partial<ReturnType<typeof computeKpis>>]>([
    ['only wins', [10, 20], { profitFactor: null, winRate: 1, currentStreak: 2, lossRuns: [] }],
    ['only losses', [-10, -20], { profitFactor: 0, winRate: 0, currentStreak: -2, winRuns: [], lossRuns: [2] }],
    ['a final zero', [10, 0], { currentStreak: 0, winRuns: [1] }],
    ['only zeros', [0, 0], { wins: 0, losses: 0, winRate: 0, profitFactor: null, expectancy: 0, currentStreak: 0 }],
    ['drawdown from a starting peak of 0', [-50, 80, -100], { maxDrawdown: -100, net: -70 }],
    ['a first loss', [-25.5, 10], { maxDrawdown: -25.5 }],
    ['no fall', [5, 5], { maxDrawdown: 0 }],
    ['half cents in the averages', [0.01, 0.02, -0.01, -0.02], { avgWin: 0.02, avgLoss: -0.01, profitFactor: 1 }],
    ['largest values left unrounded', [0.005, -0.005], { largestWin: 0.005, largestLoss: -0.005 }],
    [
      'runs across a change of side',
      [1, -1, 1, 1, -1, -1, -1],
      { winRuns: [1, 2], lossRuns: [1, 3], maxLossStreak: 3 },
    ],
  ])('%s', (_, results, expected) => {
    expect(computeKpis(rows(results))).toMatchObject(expected);
  });

  it('sorts by exit time, keeping equal exit times in input order', () => {
    const input: StatRow[] = [
      { day: '2024-03-05', entryTime: 0, exitTime: 200, netPnl: -50 },
      { day: '2024-03-05', entryTime: 0, exitTime: 100, netPnl: 30 },
      { day: '2024-03-05', entryTime: 0, exitTime: 200, netPnl: 40 },
      { day: '2024-03-05', entryTime: 0, exitTime: 100, netPnl: -10 },
    ];
    const frozen = structuredClone(input);
    expect(equityCurve(input)).toEqual([
      { time: 100, equity: 30 },
      { time: 100, equity: 20 },
      { time: 200, equity: -30 },
      { time: 200, equity: 10 },
    ]);
    expect(computeKpis(input)).toMatchObject({ winRuns: [1, 1], lossRuns: [2], currentStreak: 1 });
    expect(input).toEqual(frozen);
  });

  it('picks the later of equal best days and the earlier of equal worst days', () => {
    const k = computeKpis([
      ...rows([200], '2024-03-07'),
      ...rows([-10], '2024-03-04'),
      ...rows([150, 50], '2024-03-05'),
      ...rows([-10], '2024-03-06'),
    ]);
    expect(k.bestDay).toEqual({ day: '2024-03-07', net: 200, trades: 1, wins: 1 });
    expect(k.worstDay?.day).toBe('2024-03-04');
    expect(k).toMatchObject({ days: 4, greenDays: 2, dayWinRate: 0.5 });
  });

  it('counts a day row as one trade but leaves it out of the mean holding time', () => {
    const k = computeKpis([
      { day: '2024-03-05', entryTime: 1_000, exitTime: 61_000, netPnl: 10 },
      { day: '2024-03-05', entryTime: 2_000, exitTime: 32_000, netPnl: 20 },
      { day: '2024-03-06', entryTime: 999_000, exitTime: 999_000, netPnl: -5, adjustment: true },
    ]);
    expect(k).toMatchObject({ trades: 3, wins: 2, losses: 1, avgHoldMs: 45_000 });
    expect(computeKpis([{ day: 'd', entryTime: 5, exitTime: 5, netPnl: 1, adjustment: true }]).avgHoldMs).toBe(0);
  });

  it('is deterministic', () => {
    const input = rows([12.34, -5.55, 0, 7.77, -1.01, 3.33]);
    expect(computeKpis(input)).toEqual(computeKpis(input.slice()));
    expect(JSON.stringify(computeKpis(input))).toBe(JSON.stringify(computeKpis(input)));
  });
});

describe('dailyResults and equityCurve', () => {
  it('sums and rounds each day once and sorts days as text', () => {
    const input = [...rows([0.105, 0.1, 0.2, -0.3], '2024-03-06'), ...rows([-20], '2024-03-05')];
    expect(dailyResults(input)).toEqual([
      { day: '2024-03-05', net: -20, trades: 1, wins: 0 },
      { day: '2024-03-06', net: 0.11, trades: 4, wins: 3 },
    ]);
  });

  it('rounds the running sum, not each step', () => {
    expect(equityCurve(rows([0.005, 0.005, 0.005])).map((p) => p.equity)).toEqual([0.01, 0.01, 0.02]);
    expect(equityCurve(rows([-50, 80, -100])).map((p) => p.equity)).toEqual([-50, 30, -70]);
  });

  it('treats a day that is no date as text and never throws on it', () => {
    const odd = [...rows([5], '2025-13-45'), ...rows([-3], '2025-02-30'), ...rows([1], '2024-03-05')];
    expect(dailyResults(odd).map((d) => d.day)).toEqual(['2024-03-05', '2025-02-30', '2025-13-45']);
    expect(equityCurve(odd).at(-1)?.equity).toBe(3);
    expect(computeKpis(odd).trades).toBe(3);
  });
});
