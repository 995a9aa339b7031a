// How each KPI stood at the close of every trading day of the summary: one snapshot per day over the trades so far.
import type { Trade } from '../../data/deepcharts/types';
import { roundCents } from '../../data/deepcharts/rounding';
import { computeKpis } from '../../data/stats/kpis';
import { statRows, type MistakeMap } from '../../data/stats/results';

export interface TrendSnapshot {
  dayNet: number;
  winRate: number | null;
  pf: number | null;
  avgWin: number | null;
  avgLoss: number | null;
  dayWin: number | null;
  best: number | null;
  worst: number | null;
  mae: number | null;
  mfe: number | null;
  dd: number;
  avgWinRun: number | null;
  avgLossRun: number | null;
  alpha: number | null;
  rating: number | null;
}

export interface TrendInputs {
  trades: readonly Trade[];
  mistakes: MistakeMap;
  perfect: boolean;
  /** The most traded root of the whole period. */
  root: string | null;
  summedSize: number;
  ratingOf: (trade: Trade) => number | null;
}

const meanOrNull = (values: readonly number[]): number | null =>
  values.length > 0 ? values.reduce((sum, value) => sum + value, 0) / values.length : null;

/** Running sums of one per-trade figure, so each day's mean costs nothing extra. */
class RunningMean {
  private sum = 0;
  private count = 0;
  add(value: number): void {
    this.sum += value;
    this.count += 1;
  }
  get mean(): number | null {
    return this.count > 0 ? this.sum / this.count : null;
  }
}

/** The trading days, ascending, and the snapshot at the close of each. */
export function trendSnapshots({ trades, mistakes, perfect, root, summedSize, ratingOf }: TrendInputs): {
  days: string[];
  snapshots: TrendSnapshot[];
} {
  // Sorted by day as text; a stable sort keeps the provider's entry-time order within a day.
  const ordered = trades.slice().sort((a, b) => (a.day < b.day ? -1 : a.day > b.day ? 1 : 0));
  const days: string[] = [];
  const snapshots: TrendSnapshot[] = [];
  const mae = new RunningMean();
  const mfe = new RunningMean();
  const rating = new RunningMean();
  let firstOfRoot: Trade | null = null;
  let lastOfRoot: Trade | null = null;
  let previousNet = 0;

  for (let end = 0; end < ordered.length;) {
    const day = ordered[end]!.day;
    while (ordered[end]?.day === day) {
      const trade = ordered[end]!;
      if (trade.mae != null && trade.mfe != null) {
        mae.add(trade.mae);
        mfe.add(trade.mfe);
      }
      const rated = ratingOf(trade);
      if (rated != null) rating.add(rated);
      if (trade.root === root) {
        firstOfRoot ??= trade;
        lastOfRoot = trade;
      }
      end += 1;
    }
    const k = computeKpis(statRows(ordered.slice(0, end), mistakes, perfect));
    const alpha =
      firstOfRoot && lastOfRoot?.exitPrice && summedSize > 0
        ? k.net / summedSize - (lastOfRoot.exitPrice - firstOfRoot.entryPrice) / firstOfRoot.entryPrice
        : null;
    days.push(day);
    snapshots.push({
      dayNet: roundCents(k.net - previousNet),
      winRate: k.trades > 0 ? k.winRate : null,
      pf: k.profitFactor,
      avgWin: k.wins > 0 ? k.avgWin : null,
      avgLoss: k.losses > 0 ? k.avgLoss : null,
      dayWin: k.days > 0 ? k.dayWinRate : null,
      best: k.bestDay && k.bestDay.net > 0 ? k.bestDay.net : null,
      worst: k.worstDay && k.worstDay.net < 0 ? k.worstDay.net : null,
      mae: mae.mean,
      mfe: mfe.mean,
      dd: k.maxDrawdown,
      avgWinRun: meanOrNull(k.winRuns),
      avgLossRun: meanOrNull(k.lossRuns),
      alpha,
      rating: rating.mean,
    });
    previousNet = k.net;
  }
  return { days, snapshots };
}
