import type { Trade } from '../../data/deepcharts/types';

/** The distinct roots of the trades, ascending by character code. */
export function assetRoots(trades: readonly Trade[]): string[] {
  return [...new Set(trades.map((t) => t.root))].sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
}
