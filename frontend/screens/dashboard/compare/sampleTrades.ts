// Which trades a sample covers.
import type { Trade } from '../../../data/deepcharts/types';
import type { Note, NoteScope } from '../../../data/journal/types';
import { periodBounds, withinBounds } from '../periods';
import { matchesTags } from '../tagMatch';
import type { Sample } from './samples';

export interface SampleScope {
  /** Accounts neither merged nor hidden. */
  visibleKeys: readonly string[];
  /** Roots of some trade. */
  roots: readonly string[];
  /** Ids of the existing tags. */
  tagIds: ReadonlySet<number>;
  getNote: (scope: NoteScope, ref: string) => Pick<Note, 'tagIds'>;
  today?: Date;
}

/** Stored choices that no longer exist are ignored; none left means no limit. */
function chosenOf<T>(stored: readonly T[], exists: (value: T) => boolean): Set<T> | null {
  const chosen = stored.filter(exists);
  return chosen.length > 0 ? new Set(chosen) : null;
}

/** Whether a trade is a closed one with a result in the sample's visible accounts, roots, period and tags. */
export function sampleFilter(sample: Sample, scope: SampleScope): (trade: Trade) => boolean {
  const visible = new Set(scope.visibleKeys);
  const accounts = chosenOf(sample.accounts, (key) => visible.has(key)) ?? visible;
  const presentRoots = new Set(scope.roots);
  const roots = chosenOf(sample.assets, (root) => presentRoots.has(root));
  const tags = sample.tags.filter((id) => scope.tagIds.has(id));
  const bounds = periodBounds(sample.period, sample.range, scope.today);
  return (trade) =>
    trade.status === 'closed' &&
    trade.netPnl != null &&
    accounts.has(trade.account) &&
    (roots === null || roots.has(trade.root)) &&
    withinBounds(trade.day, bounds) &&
    matchesTags(trade, tags, sample.tagMode, scope.getNote);
}

/** The trades `sampleFilter` keeps, in their order. */
export const sampleTrades = (trades: readonly Trade[], sample: Sample, scope: SampleScope): Trade[] =>
  trades.filter(sampleFilter(sample, scope));
