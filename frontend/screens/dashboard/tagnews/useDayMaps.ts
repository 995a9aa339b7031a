import { useMemo } from 'react';
import type { DailyResult } from '../../../data/stats/kpis';

export interface DayMaps {
  nets: Map<string, number>;
  trades: Map<string, number>;
}

/** Day → net and day → trades, rebuilt only when the days' contents change (the summary rebuilds `days` each render). */
export function useDayMaps(days: readonly DailyResult[]): DayMaps {
  const contents = days.map((day) => `${day.day}|${day.net}|${day.trades}`).join(';');
  // Keyed on the contents rather than the array, which is new on every render.
  return useMemo(
    () => ({
      nets: new Map(days.map((day) => [day.day, day.net])),
      trades: new Map(days.map((day) => [day.day, day.trades])),
    }),
    [contents],
  );
}
