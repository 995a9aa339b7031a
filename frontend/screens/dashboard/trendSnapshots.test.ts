import { describe, expect, it } from 'vitest';
import { computeKpis } from '../../data/stats/kpis';
import { statRows } from '../../data/stats/results';
import { tradeMistakeKey } from '../../data/journal/refs';
import { trade } from '../../testing/fixtures/summary';
import { trendSpecs } from './trendSpecs';
import { trendSnapshots } from './trendSnapshots';

const trades = [
  trade({ day: '2026-03-02', netPnl: 100, mae: 2, mfe: 10, entryPrice: 100, exitPrice: 101 }),
  trade({ day: '2026-03-02', netPnl: -40, root: 'ES' }),
  trade({ day: '2026-03-04', netPnl: -80, mae: 6, mfe: 4, entryPrice: 104, exitPrice: 110 }),
  trade({ day: '2026-03-03', netPnl: 30 }),
];
const none = new Map();
const noRating = () => null;
const trendOfTrades = () =>
  trendSnapshots({ trades, mistakes: none, perfect: false, root: 'MNQ', summedSize: 1000, ratingOf: noRating });

describe('trend snapshots', () => {
  const { days, snapshots } = trendOfTrades();

  it('take one snapshot per trading day, each over the trades up to that day', () => {
    expect(days).toEqual(['2026-03-02', '2026-03-03', '2026-03-04']);
    expect(snapshots.map((s) => s.dayNet)).toEqual([60, 30, -80]);
    expect(snapshots.map((s) => s.winRate)).toEqual([0.5, 2 / 3, 0.5]);
    expect(snapshots.map((s) => s.best)).toEqual([60, 60, 60]);
    expect(snapshots.map((s) => s.worst)).toEqual([null, null, -80]);
    expect(snapshots.map((s) => s.avgLoss)).toEqual([-40, -40, -60]);
    expect(snapshots.map((s) => [s.mae, s.mfe])).toEqual([
      [2, 10],
      [2, 10],
      [4, 7],
    ]);
    expect(snapshots.map((s) => s.rating)).toEqual([null, null, null]);
  });

  it('measure the alpha over the most traded root up to each day', () => {
    // Day 1: net 60 on 1000 against 100 -> 101; day 3: net 10 against 100 -> 110.
    expect(snapshots[0]!.alpha).toBeCloseTo(0.06 - 0.01);
    expect(snapshots[2]!.alpha).toBeCloseTo(0.01 - 0.1);
    const noSize = trendSnapshots({
      trades,
      mistakes: none,
      perfect: false,
      root: 'MNQ',
      summedSize: 0,
      ratingOf: noRating,
    });
    expect(noSize.snapshots.every((s) => s.alpha === null)).toBe(true);
  });

  it('use the substituted results in perfect mode, but not for the excursions', () => {
    const mistakes = new Map([[tradeMistakeKey(trades[2]!.id), { day: '2026-03-04', account: 'c/a', ideal_pnl: 0 }]]);
    const perfect = trendSnapshots({
      trades,
      mistakes,
      perfect: true,
      root: 'MNQ',
      summedSize: 1000,
      ratingOf: noRating,
    });
    expect(perfect.snapshots[2]!.dayNet).toBe(0);
    expect(perfect.snapshots[2]!.mae).toBe(4);
  });

  it('give one day the means of that day alone', () => {
    const one = trendSnapshots({
      trades: [trades[0]!],
      mistakes: none,
      perfect: false,
      root: 'MNQ',
      summedSize: 0,
      ratingOf: () => 4,
    });
    expect(one.snapshots).toHaveLength(1);
    expect(one.snapshots[0]!.rating).toBe(4);
  });
});

describe('trend specs', () => {
  it("carry the whole period's runs for the streaks and the daily lines for the rest", () => {
    const { days, snapshots } = trendOfTrades();
    const kpis = computeKpis(statRows(trades, none, false));
    const specs = trendSpecs(days, snapshots, kpis, String);
    // In exit-time order the results alternate: win, loss, win, loss.
    expect(specs.streaks.means).toEqual([1, 1]);
    expect(specs.streaks.rows).toEqual([
      { lo: 1, hi: 1 },
      { lo: 1, hi: 1 },
    ]);
    expect(trendSpecs([], [], computeKpis([]), String).streaks.rows).toEqual([
      { lo: 0, hi: 0 },
      { lo: 0, hi: 0 },
    ]);
    expect(trendSpecs([], [], computeKpis([]), String).streaks.means).toEqual([null, null]);
    expect(specs.net.lines[0]!.values).toEqual([60, 30, -80]);
    expect(specs.avgWinLoss.lines.map((l) => l.label)).toEqual(['G', 'P']);
    expect(specs.winRate.format(0.666)).toBe('67%');
    expect(specs.alpha.format(-0.0123)).toBe('-1,23 %');
  });
});
