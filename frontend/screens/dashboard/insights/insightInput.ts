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
export function tagNamesByTrade(trades: readonly Trade[], getNote: GetNote, tags: readonly Tag[]): Map<string, string[]> {
  const nameOf = new Map(tags.map((tag) => [tag.id, tag.name]));
  const names = new Map<string, string[]>();
  for (const trade of trades) {
    const ids = new Set([...getNote('trade', trade.id).tagIds, ...getNote('day', trade.day).tagIds]);
    names.set(
      trade.id,
      [...ids].flatMap((id) => {
        const name = nameOf.get(id);
        return name === undefined ? [] : [name];
      }),
    );
  }
  return names;
}

/** What each marked mistake cost against the given trades; mistakes outside them cost nothing. */
export function mistakeCosts(trades: readonly Trade[], mistakes: ReadonlyMap<string, Mistake>): MistakeCost[] {
  const byRef = new Map(trades.map((trade) => [normalizeRef('trade', trade.id), [trade]]));
  const byDayAccount = groupBy(trades, (trade) => `${trade.day}|${trade.account}`);
  const costs: MistakeCost[] = [];
  for (const mistake of mistakes.values()) {
    const matched = mistake.trade == null ? byDayAccount.get(`${mistake.day}|${mistake.account}`) : byRef.get(mistake.trade);
    if (!matched) continue;
    const net = matched.reduce((sum, trade) => sum + (trade.netPnl ?? 0), 0);
    costs.push({ day: mistake.day, account: mistake.account, cost: mistake.ideal_pnl == null ? null : mistake.ideal_pnl - net });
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
