import { findInstrument, type Instrument } from './instruments';
import { roundTo } from './rounding';
import type { Side } from './types';

/** +1 for a long trade, -1 for a short one: what turns a price move into a signed result. */
export function direction(side: Side): 1 | -1 {
  return side === 'long' ? 1 : -1;
}

export function pointValueOf(root: string, extra?: readonly Instrument[]): number | null {
  return findInstrument(root, extra)?.pointValue ?? null;
}

/** Points and gross dollars of a trade, both rounded from the same unrounded points. */
export function pointsAndGross(rawPoints: number, root: string, extra?: readonly Instrument[]) {
  const pointValue = pointValueOf(root, extra);
  return {
    points: roundTo(rawPoints, 6),
    grossPnl: pointValue === null ? null : roundTo(rawPoints * pointValue, 2),
  };
}
