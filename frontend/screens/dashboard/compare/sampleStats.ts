// The figures of each sample: its KPIs, its mean rating, its marked mistakes and its running P&L.
import type { Trade } from '../../../data/deepcharts/types';
import type { Note, NoteScope } from '../../../data/journal/types';
import { tradeMistakeKey } from '../../../data/journal/refs';
import { computeKpis, equityCurve, type Kpis } from '../../../data/stats/kpis';
import { hasIdealResults, statRows, type MistakeMap, type StatRow } from '../../../data/stats/results';
import type { Sample } from './samples';
import { sampleFilter, type SampleScope } from './sampleTrades';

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

/** What the journal says of a sample's trades: the sum and count of their ratings and how many are marked. */
interface JournalCounts {
  ratingSum: number;
  rated: number;
  marked: number;
}

const noCounts = (): JournalCounts => ({ ratingSum: 0, rated: 0, marked: 0 });

function count(counts: JournalCounts, rating: number | null, marked: boolean): void {
  if (rating != null) {
    counts.ratingSum += rating;
    counts.rated += 1;
  }
  // A marked trade counts whatever its ideal result and whatever the perfect switch.
  if (marked) counts.marked += 1;
}

const isMarked = (trade: Trade, mistakes: MistakeMap): boolean =>
  mistakes.size > 0 && mistakes.has(tradeMistakeKey(trade.id));

type Figures = Omit<SampleStats, 'sample'>;

function figuresOf(trades: Trade[], rows: StatRow[], counts: JournalCounts): Figures {
  return {
    trades,
    kpis: computeKpis(rows),
    rating: counts.rated > 0 ? counts.ratingSum / counts.rated : null,
    mistakes: counts.marked,
    curve: equityCurve(rows).map((point) => point.equity),
  };
}

/** The figures of a sample whose trades are already chosen. */
export function sampleStats(sample: Sample, trades: Trade[], mistakes: MistakeMap, getNote: GetNote): SampleStats {
  const counts = noCounts();
  for (const trade of trades) count(counts, getNote('trade', trade.id).rating, isMarked(trade, mistakes));
  return { sample, ...figuresOf(trades, statRows(trades, mistakes, sample.perfect), counts) };
}

/** The samples that filter alike share their trades, their journal counts and, perfect mode aside, their figures. */
interface FilterGroup {
  keeps: (trade: Trade) => boolean;
  trades: Trade[];
  counts: JournalCounts;
  /** By whether perfect mode changes a result. */
  figures: Map<boolean, Figures>;
}

type StatsScope = Omit<SampleScope, 'getNote'> & {
  getNote: (scope: NoteScope, ref: string) => Pick<Note, 'rating' | 'tagIds'>;
};

const filterKey = ({ accounts, assets, period, range, tags, tagMode }: Sample): string =>
  JSON.stringify([accounts, assets, period, range, tags, tagMode]);

/**
 * The figures of every sample, as `sampleStats` gives them for `sampleTrades`, from one walk over the trades that
 * reads each trade's journal entries once, however many samples keep it.
 */
export function allSampleStats(
  samples: readonly Sample[],
  trades: readonly Trade[],
  scope: StatsScope,
  mistakes: MistakeMap,
): SampleStats[] {
  const groups = new Map<string, FilterGroup>();
  for (const sample of samples) {
    const key = filterKey(sample);
    if (!groups.has(key))
      groups.set(key, { keeps: sampleFilter(sample, scope), trades: [], counts: noCounts(), figures: new Map() });
  }
  const walked = [...groups.values()];
  for (const trade of trades) {
    let looked = false;
    let rating: number | null = null;
    let marked = false;
    for (const group of walked) {
      if (!group.keeps(trade)) continue;
      if (!looked) {
        looked = true;
        rating = scope.getNote('trade', trade.id).rating;
        marked = isMarked(trade, mistakes);
      }
      group.trades.push(trade);
      count(group.counts, rating, marked);
    }
  }
  return samples.map((sample) => {
    const group = groups.get(filterKey(sample)) as FilterGroup;
    // Perfect mode that changes no result gives the rows of the trades as they went.
    const perfect = sample.perfect && hasIdealResults(group.trades, mistakes);
    let figures = group.figures.get(perfect);
    if (!figures) {
      figures = figuresOf(group.trades, statRows(group.trades, mistakes, perfect), group.counts);
      group.figures.set(perfect, figures);
    }
    return { sample, ...figures };
  });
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
