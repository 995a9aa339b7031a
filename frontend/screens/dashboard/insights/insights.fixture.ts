import type { InsightInput, InsightTrade } from './insightInput';

let next = 0;

/** A local time on a day "YYYY-MM-DD" at hour:minute. */
export const localTime = (day: string, hour: number, minute = 0): number => {
  const [y, m, d] = day.split('-').map(Number);
  return new Date(y!, m! - 1, d, hour, minute).getTime();
};

/** A winning trade of 10 points on 2 March 2026 at 10:xx local time; `over` changes what the case needs. */
export function insightTrade(over: Partial<InsightTrade> = {}): InsightTrade {
  next += 1;
  const day = over.day ?? '2026-03-02';
  return {
    id: `t${next}`,
    day,
    entryTime: localTime(day, 10, next % 60),
    netPnl: 20,
    points: 10,
    closedQty: 1,
    mfe: null,
    mae: null,
    ...over,
  };
}

export const input = (trades: InsightTrade[], over: Partial<InsightInput> = {}): InsightInput => ({
  trades,
  textByDay: new Map(),
  tagsByTrade: new Map(),
  mistakeCosts: [],
  ...over,
});

export const repeat = <T>(n: number, make: (index: number) => T): T[] =>
  Array.from({ length: n }, (_, index) => make(index));
