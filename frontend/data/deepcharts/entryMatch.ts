import { AccountSymbolMap } from './accountSymbolMap';
import type { Excursion } from './types';

/** What a trade and a history record share when they are the same position. */
export interface EntryKey {
  account: string;
  symbol: string;
  entryTime: number;
  entryPrice: number;
}

const TIME_WINDOW_MS = 90_000;
const PRICE_WINDOW = 0.5;

interface Bucket<T> {
  items: T[];
  /** Position of each item in the original list, for ties. */
  order: number[];
  times: number[];
}

/**
 * Indexes entries by account and symbol, sorted by entry time, and returns a lookup for the entry closest in
 * time to a probe (at most 90 s and 0.5 price units away; on equal distance the one listed first).
 * Every rebuild matches each trade and each history group; the index keeps that from growing quadratically.
 */
export function entryMatcher<T extends EntryKey>(entries: readonly T[]): (probe: EntryKey) => T | null {
  const buckets = new AccountSymbolMap<Bucket<T>>();
  const all: Bucket<T>[] = [];
  const newBucket = () => {
    const bucket: Bucket<T> = { items: [], order: [], times: [] };
    all.push(bucket);
    return bucket;
  };
  entries.forEach((entry, index) => buckets.obtain(entry.account, entry.symbol, newBucket).order.push(index));
  for (const bucket of all) {
    bucket.order.sort((a, b) => entries[a]!.entryTime - entries[b]!.entryTime || a - b);
    bucket.items = bucket.order.map((i) => entries[i]!);
    bucket.times = bucket.items.map((item) => item.entryTime);
  }

  return (probe) => {
    const bucket = buckets.get(probe.account, probe.symbol);
    if (!bucket) return null;
    const { items, order, times } = bucket;
    let best = -1;
    let bestDistance = Infinity;
    for (let i = firstAtOrAfter(times, probe.entryTime - TIME_WINDOW_MS); i < times.length; i++) {
      const time = times[i]!;
      if (time > probe.entryTime + TIME_WINDOW_MS) break;
      if (Math.abs(items[i]!.entryPrice - probe.entryPrice) > PRICE_WINDOW) continue;
      const distance = Math.abs(time - probe.entryTime);
      if (distance < bestDistance || (distance === bestDistance && order[i]! < order[best]!)) {
        best = i;
        bestDistance = distance;
      }
    }
    return items[best] ?? null;
  };
}

function firstAtOrAfter(sorted: readonly number[], value: number): number {
  let low = 0;
  let high = sorted.length;
  while (low < high) {
    const mid = (low + high) >>> 1;
    if (sorted[mid]! < value) low = mid + 1;
    else high = mid;
  }
  return low;
}

/** The history record that belongs to a trade, or null. */
export function matchExcursion(excursions: readonly Excursion[], trade: EntryKey): Excursion | null {
  return entryMatcher(excursions)(trade);
}
