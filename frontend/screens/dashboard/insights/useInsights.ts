import type { Trade } from '../../../data/deepcharts/types';
import { useJournal } from '../../../data/journal/useJournal';
import { memoLast } from '../memoLast';
import { buildInsights, type Insight } from './buildInsights';
import { insightInput } from './insightInput';

// Kept at module level so that showing the summary again on the same trades and journal finds them ready.
const inputOf = memoLast(insightInput);
const insightsOf = memoLast(buildInsights);

/** The findings about the trades and what the journal says of them; real results, never perfect mode. */
export function useInsights(trades: readonly Trade[]): Insight[] {
  const { getNote, tags, mistakes } = useJournal();
  return insightsOf(inputOf(trades, getNote, tags, mistakes));
}
