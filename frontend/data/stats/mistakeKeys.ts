// Keys of the journal's mistakes map: "day|account" for a day mistake, "trade|" + trade reference for a trade one.

/** A trade id without its connection part ("conn/acc|sym|t" -> "acc|sym|t"); other scopes pass unchanged. */
export function normalizeRef(scope: string, ref: string): string {
  if (scope !== 'trade') return ref;
  const slash = ref.indexOf('/');
  if (slash < 0) return ref;
  const bar = ref.indexOf('|');
  return bar < 0 || slash < bar ? ref.slice(slash + 1) : ref;
}

export const dayMistakeKey = (day: string, account: string): string => `${day}|${account}`;

export const tradeMistakeKey = (tradeIdOrRef: string): string => `trade|${normalizeRef('trade', tradeIdOrRef)}`;
