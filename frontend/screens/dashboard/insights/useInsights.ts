import { useMemo } from 'react';
import type { Trade } from '../../../data/deepcharts/types';
import { useJournal } from '../../../data/journal/useJournal';
import { buildInsights, type Insight } from './buildInsights';
import { insightInput } from './insightInput';

/** The findings about the trades and what the journal says of them; real results, never perfect mode. */
export function useInsights(trades: readonly Trade[]): Insight[] {
  const { getNote, tags, mistakes } = useJournal();
  const input = useMemo(() => insightInput(trades, getNote, tags, mistakes), [trades, getNote, tags, mistakes]);
  return useMemo(() => buildInsights(input), [input]);
}
