export interface Instrument {
  root: string;
  name: string;
  /** US dollars per point of price per contract. */
  pointValue: number;
  tickSize: number;
}

export const instruments: readonly Instrument[] = [
  { root: 'MNQ', name: 'Micro E-mini Nasdaq-100', pointValue: 2, tickSize: 0.25 },
  { root: 'NQ', name: 'E-mini Nasdaq-100', pointValue: 20, tickSize: 0.25 },
  { root: 'MES', name: 'Micro E-mini S&P 500', pointValue: 5, tickSize: 0.25 },
  { root: 'ES', name: 'E-mini S&P 500', pointValue: 50, tickSize: 0.25 },
  { root: 'M2K', name: 'Micro E-mini Russell 2000', pointValue: 5, tickSize: 0.1 },
  { root: 'RTY', name: 'E-mini Russell 2000', pointValue: 50, tickSize: 0.1 },
  { root: 'MYM', name: 'Micro E-mini Dow', pointValue: 0.5, tickSize: 1 },
  { root: 'YM', name: 'E-mini Dow', pointValue: 5, tickSize: 1 },
  { root: 'MGC', name: 'Micro Gold', pointValue: 10, tickSize: 0.1 },
  { root: 'GC', name: 'Gold', pointValue: 100, tickSize: 0.1 },
  { root: 'MCL', name: 'Micro WTI Crude Oil', pointValue: 100, tickSize: 0.01 },
  { root: 'CL', name: 'WTI Crude Oil', pointValue: 1000, tickSize: 0.01 },
];

/**
 * Looks a root up in any case. Records of `extra` win over the table and are compared as they stand,
 * so an `extra` root written in lower case is never found.
 */
export function findInstrument(root: string, extra: readonly Instrument[] = []): Instrument | null {
  const wanted = root.toUpperCase();
  return extra.find((i) => i.root === wanted) ?? instruments.find((i) => i.root === wanted) ?? null;
}
