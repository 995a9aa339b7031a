import { useMemo } from 'react';
import type { DailyResult } from '../../../data/stats/kpis';

export interface DayMaps {
  nets: Map<string, number>;
  trades: Map<string, number>;
}

/** Day → net and day → trades, rebuilt when the summary's days change. */
export function useDayMaps(days: readonly DailyResult[]): DayMaps {
  return useMemo(
    () => ({
      nets: new Map(days.map((day) => [day.day, day.net])),
      trades: new Map(days.map((day) => [day.day, day.trades])),
    }),
    [days],
  );
}
