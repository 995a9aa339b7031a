import type { RawTrade } from '../deepcharts/types';

/** What orders trades of different accounts: entry time, then trades from fills before history trades. */
export type Ranked = Pick<RawTrade, 'entryTime' | 'source'>;

export function comesBefore(a: Ranked, b: Ranked): boolean {
  if (a.entryTime !== b.entryTime) return a.entryTime < b.entryTime;
  return a.source === 'fills' && b.source === 'history';
}

/**
 * Merges per-account lists, each ordered by entry time with trades from fills before history trades, into one
 * list in that order; equal places go to the account listed first.
 */
export function mergeByEntry<T extends Ranked>(lists: readonly T[][]): T[] {
  const merged: T[] = [];
  const next = lists.map(() => 0);
  for (;;) {
    let best = -1;
    let bestTrade: T | undefined;
    for (let i = 0; i < lists.length; i++) {
      const candidate = lists[i]![next[i]!];
      if (candidate === undefined) continue;
      if (bestTrade === undefined || comesBefore(candidate, bestTrade)) {
        best = i;
        bestTrade = candidate;
      }
    }
    if (bestTrade === undefined) return merged;
    merged.push(bestTrade);
    next[best] = next[best]! + 1;
  }
}

/** Two merged lists of different accounts in one; places that `comesBefore` leaves equal go by `rank`. */
function mergeTwo<T extends Ranked>(a: readonly T[], b: readonly T[], rank: (trade: T) => number): T[] {
  const merged: T[] = [];
  let i = 0;
  let j = 0;
  while (i < a.length && j < b.length) {
    const x = a[i]!;
    const y = b[j]!;
    let yFirst: boolean;
    if (x.entryTime !== y.entryTime) yFirst = y.entryTime < x.entryTime;
    else if (x.source !== y.source) yFirst = y.source === 'fills';
    else yFirst = rank(y) < rank(x);
    if (yFirst) {
      merged.push(y);
      j += 1;
    } else {
      merged.push(x);
      i += 1;
    }
  }
  for (; i < a.length; i++) merged.push(a[i]!);
  for (; j < b.length; j++) merged.push(b[j]!);
  return merged;
}

function sameOrder(a: readonly string[], b: readonly string[]): boolean {
  return a.length === b.length && a.every((item, i) => item === b[i]);
}

/**
 * The list `mergeByEntry` gives for the accounts of `order`, made from `current`, the merge of the accounts of
 * `previous`, when only the accounts in `changed` (new, altered or gone) differ: their old trades leave the list
 * and their new ones are merged in, so the work follows the size of the change, not of the whole list. When the
 * accounts that stayed are no longer in the same order among themselves, everything is merged again.
 */
export function spliceAccounts<T extends Ranked>(
  current: readonly T[],
  accountOf: (trade: T) => string,
  previous: readonly string[],
  order: readonly string[],
  changed: ReadonlySet<string>,
  listOf: (account: string) => T[],
): T[] {
  const stayed = (account: string) => !changed.has(account);
  if (!sameOrder(previous.filter(stayed), order.filter(stayed))) return mergeByEntry(order.map(listOf));
  if (changed.size === 0) return current as T[];
  const kept = current.filter((trade) => stayed(accountOf(trade)));
  const added = mergeByEntry(order.filter((account) => changed.has(account)).map(listOf));
  const ranks = new Map(order.map((account, index) => [account, index]));
  return mergeTwo(kept, added, (trade) => ranks.get(accountOf(trade))!);
}
