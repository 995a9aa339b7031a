import type { RawTrade } from './types';

/**
 * Makes every trade id of the list unique. An id names account, symbol and entry time, which two trades can
 * share (two history records that differ only in price, a fills trade and a history trade with the same entry);
 * screens key rows and the journal files notes by it. The first trade with an id keeps it, so a trade whose id
 * is unique never changes; the later ones get "#2", "#3", ... in list order, which the same files always give.
 */
export function withUniqueIds(trades: RawTrade[]): RawTrade[] {
  const seen = new Map<string, number>();
  return trades.map((trade) => {
    const count = (seen.get(trade.id) ?? 0) + 1;
    seen.set(trade.id, count);
    return count === 1 ? trade : { ...trade, id: `${trade.id}#${count}` };
  });
}
