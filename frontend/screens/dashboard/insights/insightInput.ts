// What the insight rules read: the summary trades reduced to their figures, and what the journal says of them.
import type { Trade } from '../../../data/deepcharts/types';
import { docImagesAndText } from '../../../data/journal/doc';
import { normalizeRef } from '../../../data/journal/refs';
import type { Mistake, Note, NoteScope, Tag } from '../../../data/journal/types';

export interface InsightTrade {
  id: string;
  day: string;
  entryTime: number;
  /** Dollars; a missing result counts 0. */
  netPnl: number;
  /** Signed points times closed contracts. */
  points: number;
  closedQty: number;
  mfe: number | null;
  mae: number | null;
}

export interface MistakeCost {
  day: string;
  account: string;
  cost: number | null;
}

export interface InsightInput {
  trades: InsightTrade[];
  textByDay: Map<string, string>;
  tagsByTrade: Map<string, string[]>;
  mistakeCosts: MistakeCost[];
}

export type GetNote = (scope: NoteScope, ref: string) => Note;

/** Items by key, keys in order of first appearance, items in list order. */
export function groupBy<T, K>(list: readonly T[], keyOf: (item: T) => K): Map<K, T[]> {
  const groups = new Map<K, T[]>();
  for (const item of list) {
    const key = keyOf(item);
    const group = groups.get(key);
    if (group) group.push(item);
    else groups.set(key, [item]);
  }
  return groups;
}

export const insightTrade = (trade: Trade): InsightTrade => ({
  id: trade.id,
  day: trade.day,
  entryTime: trade.entryTime,
  netPnl: trade.netPnl ?? 0,
  points: trade.points,
  closedQty: trade.closedQty,
  mfe: trade.mfe,
  mae: trade.mae,
});

function plainText(content: string | null): string {
  try {
    return docImagesAndText(content).text.trim();
  } catch {
    // A damaged note must not take the dashboard down; it simply says nothing.
    return '';
  }
}

/** Per day: the day note's text, then the trade notes' texts of that day, one per line. */
export function noteTextByDay(trades: readonly Trade[], getNote: GetNote): Map<string, string> {
  const texts = new Map<string, string>();
  for (const [day, dayTrades] of groupBy(trades, (trade) => trade.day)) {
    const parts = [getNote('day', day), ...dayTrades.map((trade) => getNote('trade', trade.id))]
      .map((note) => plainText(note.content))
      .filter((text) => text !== '');
    if (parts.length > 0) texts.set(day, parts.join('\n'));
  }
  return texts;
}

/** Per trade: the names of the tags of its own note, then of its day's note, each once. */
export function tagNamesByTrade(
  trades: readonly Trade[],
  getNote: GetNote,
  tags: readonly Tag[],
): Map<string, string[]> {
  const nameOf = new Map(tags.map((tag) => [tag.id, tag.name]));
  const names = new Map<string, string[]>();
  // A day's note serves every trade of that day; most trades carry no tags at all.
  const dayTagIds = new Map<string, readonly number[]>();
  for (const trade of trades) {
    let dayIds = dayTagIds.get(trade.day);
    if (dayIds === undefined) dayTagIds.set(trade.day, (dayIds = getNote('day', trade.day).tagIds));
    const ownIds = getNote('trade', trade.id).tagIds;
    if (ownIds.length === 0 && dayIds.length === 0) {
      names.set(trade.id, []);
      continue;
    }
    names.set(
      trade.id,
      [...new Set([...ownIds, ...dayIds])].flatMap((id) => {
        const name = nameOf.get(id);
        return name === undefined ? [] : [name];
      }),
    );
  }
  return names;
}

/** What each marked mistake cost against the given trades; mistakes outside them cost nothing. */
export function mistakeCosts(trades: readonly Trade[], mistakes: ReadonlyMap<string, Mistake>): MistakeCost[] {
  if (mistakes.size === 0) return [];
  // Only the trades a mistake names are looked up: the summary may hold tens of thousands.
  const named = [...mistakes.values()];
  const refs = new Set(named.flatMap((mistake) => (mistake.trade == null ? [] : [mistake.trade])));
  const days = new Set(
    named.flatMap((mistake) => (mistake.trade == null ? [`${mistake.day}|${mistake.account}`] : [])),
  );
  const byRef = new Map<string, Trade[]>();
  const byDayAccount = new Map<string, Trade[]>();
  for (const trade of trades) {
    const ref = normalizeRef('trade', trade.id);
    if (refs.has(ref)) byRef.set(ref, [trade]);
    if (days.size === 0) continue;
    const day = `${trade.day}|${trade.account}`;
    if (!days.has(day)) continue;
    const group = byDayAccount.get(day);
    if (group) group.push(trade);
    else byDayAccount.set(day, [trade]);
  }
  const costs: MistakeCost[] = [];
  for (const mistake of named) {
    const matched =
      mistake.trade == null ? byDayAccount.get(`${mistake.day}|${mistake.account}`) : byRef.get(mistake.trade);
    if (!matched) continue;
    const net = matched.reduce((sum, trade) => sum + (trade.netPnl ?? 0), 0);
    costs.push({
      day: mistake.day,
      account: mistake.account,
      cost: mistake.ideal_pnl == null ? null : mistake.ideal_pnl - net,
    });
  }
  return costs;
}

export function insightInput(
  trades: readonly Trade[],
  getNote: GetNote,
  tags: readonly Tag[],
  mistakes: ReadonlyMap<string, Mistake>,
): InsightInput {
  return {
    trades: trades.map(insightTrade),
    textByDay: noteTextByDay(trades, getNote),
    tagsByTrade: tagNamesByTrade(trades, getNote, tags),
    mistakeCosts: mistakeCosts(trades, mistakes),
  };
}
