import type { Mistake } from './types';

/**
 * The trade reference under which a trade's journal is filed: the trade id without its connection
 * ("conn/acc|sym|t" -> "acc|sym|t"). Account names hold no "/", so a reference comes back unchanged, and so
 * does every reference of another scope.
 */
export function normalizeRef(scope: string, ref: string): string {
  if (scope !== 'trade') return ref;
  const slash = ref.indexOf('/');
  if (slash < 0) return ref;
  const bar = ref.indexOf('|');
  return bar < 0 || slash < bar ? ref.slice(slash + 1) : ref;
}

export const dayMistakeKey = (day: string, account: string): string => `${day}|${account}`;

/** Accepts a trade id or a trade reference. */
export const tradeMistakeKey = (trade: string): string => `trade|${normalizeRef('trade', trade)}`;

export const mistakeKey = (mistake: Mistake): string =>
  mistake.trade == null ? dayMistakeKey(mistake.day, mistake.account) : tradeMistakeKey(mistake.trade);
