// The figures of one sample: its KPIs, its mean rating, its marked mistakes and its running P&L.
import type { Trade } from '../../../data/deepcharts/types';
import type { Note, NoteScope } from '../../../data/journal/types';
import { tradeMistakeKey } from '../../../data/journal/refs';
import { computeKpis, equityCurve, type Kpis } from '../../../data/stats/kpis';
import { statRows, type MistakeMap } from '../../../data/stats/results';
import type { Sample } from './samples';

export interface SampleStats {
  sample: Sample;
  trades: Trade[];
  kpis: Kpis;
  rating: number | null;
  mistakes: number;
  /** Running P&L after each row, in exit-time order. */
  curve: number[];
}

type GetNote = (scope: NoteScope, ref: string) => Pick<Note, 'rating'>;

export function sampleStats(sample: Sample, trades: Trade[], mistakes: MistakeMap, getNote: GetNote): SampleStats {
  const rows = statRows(trades, mistakes, sample.perfect);
  const ratings = trades.flatMap((trade) => {
    const rating = getNote('trade', trade.id).rating;
    return rating == null ? [] : [rating];
  });
  return {
    sample,
    trades,
    kpis: computeKpis(rows),
    rating: ratings.length > 0 ? ratings.reduce((sum, rating) => sum + rating, 0) / ratings.length : null,
    // A marked trade counts whatever its ideal result and whatever the perfect switch.
    mistakes: trades.filter((trade) => mistakes.has(tradeMistakeKey(trade.id))).length,
    curve: equityCurve(rows).map((point) => point.equity),
  };
}

export type CurveRow = { n: number } & Record<string, number>;

/** Row n holds the n-th running value of every sample whose curve is that long, under the sample's id. */
export function curveRows(stats: readonly SampleStats[]): CurveRow[] {
  const longest = Math.max(0, ...stats.map((entry) => entry.curve.length));
  const rows: CurveRow[] = [];
  for (let i = 0; i < longest; i += 1) {
    const row = { n: i + 1 } as CurveRow;
    for (const entry of stats) {
      const value = entry.curve[i];
      if (value !== undefined) row[entry.sample.id] = value;
    }
    rows.push(row);
  }
  return rows;
}
