// Mistakes moved from the older per-day form onto one trade, and the cost a trade mistake shows.
import { roundCents } from '../../data/deepcharts/rounding';
import type { Trade } from '../../data/deepcharts/types';
import type { Mistake } from '../../data/journal/types';

export type SetMistake = (mistake: Mistake, value: { ideal_pnl?: number | null } | null) => Promise<void>;

/** A trade that can carry a mistake: closed, with a known net result. */
export const hasResult = (trade: Trade): boolean => trade.status === 'closed' && trade.netPnl != null;

/** What the mistake cost: negative when the trade would have done better without it. */
export const mistakeCost = (netPnl: number, idealPnl: number): number => roundCents(netPnl - idealPnl);

/**
 * The chosen trade's result without the mistake: the day's result without it less what the account's other closed
 * trades of that day made. `dayTrades` are all closed trades of the mistake's account and day.
 */
export function movedIdealPnl(mistake: Mistake, trade: Trade, dayTrades: readonly Trade[]): number | null {
  if (mistake.ideal_pnl == null) return null;
  const dayNet = dayTrades.reduce((sum, other) => sum + (other.netPnl ?? 0), 0);
  return roundCents(mistake.ideal_pnl - (dayNet - (trade.netPnl ?? 0)));
}

/** Stores the trade mistake, then deletes the day mistake. */
export async function moveDayMistake(
  mistake: Mistake,
  trade: Trade,
  dayTrades: readonly Trade[],
  setMistake: SetMistake,
): Promise<void> {
  const ideal_pnl = movedIdealPnl(mistake, trade, dayTrades);
  await setMistake({ day: trade.day, account: trade.account, trade: trade.id, ideal_pnl }, { ideal_pnl });
  await setMistake({ day: mistake.day, account: mistake.account, trade: null, ideal_pnl: mistake.ideal_pnl }, null);
}

const dayAccount = (day: string, account: string) => `${day}|${account}`;

/** The closed trades with a result of one account and day, in trade order. */
export const closedTradesOf = (trades: readonly Trade[], day: string, account: string): Trade[] =>
  trades.filter((trade) => trade.day === day && trade.account === account && hasResult(trade));

/** The closed trades with a result of each day and account, in trade order. */
function closedTradesByDay(trades: readonly Trade[]): Map<string, Trade[]> {
  const byDay = new Map<string, Trade[]>();
  for (const trade of trades) {
    if (!hasResult(trade)) continue;
    const key = dayAccount(trade.day, trade.account);
    const list = byDay.get(key);
    if (list) list.push(trade);
    else byDay.set(key, [trade]);
  }
  return byDay;
}

/** The day mistakes whose account closed exactly one trade with a result that day, each with that trade. */
export function automaticMoves(
  trades: readonly Trade[],
  mistakes: Iterable<Mistake>,
): { mistake: Mistake; trade: Trade }[] {
  const byDay = closedTradesByDay(trades);
  const moves: { mistake: Mistake; trade: Trade }[] = [];
  for (const mistake of mistakes) {
    if (mistake.trade != null) continue;
    const candidates = byDay.get(dayAccount(mistake.day, mistake.account));
    if (candidates?.length === 1) moves.push({ mistake, trade: candidates[0]! });
  }
  return moves;
}
