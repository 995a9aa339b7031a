// Per-tag results of the summary trades, sectioned by tag group.
import type { Trade } from '../../../data/deepcharts/types';
import type { Note, NoteScope, Tag, TagGroup } from '../../../data/journal/types';
import { computeKpis } from '../../../data/stats/kpis';
import { formatNumber } from '../../../data/stats/format';
import type { StatRow } from '../../../data/stats/results';

export type TagTrade = Pick<Trade, 'id' | 'day' | 'entryTime' | 'exitTime' | 'netPnl'>;
type GetNote = (scope: NoteScope, ref: string) => Pick<Note, 'tagIds' | 'tagValues'>;

export interface TagStatRow {
  /** The tag id, or the id + "-lo" / "-hi" for the halves of a number tag. */
  key: string;
  label: string;
  tag: Tag;
  color: string;
  n: number;
  net: number;
  wr: number;
  pf: number | null;
}

/** The group choice: "all", a group id as text, or "null" for the tags without a group. */
export type GroupChoice = string;

export interface TagSection {
  /** Null for the single unnamed section when no group exists. */
  name: string | null;
  rows: TagStatRow[];
}

export const NO_GROUP_NAME = 'Sin grupo';

// Real results: perfect mode does not apply to tag performance.
const statRowOf = (trade: TagTrade): StatRow => ({
  day: trade.day,
  entryTime: trade.entryTime,
  exitTime: trade.exitTime ?? trade.entryTime,
  netPnl: trade.netPnl ?? 0,
});

function rowOf(key: string, label: string, tag: Tag, color: string, trades: readonly TagTrade[]): TagStatRow {
  const kpis = computeKpis(trades.map(statRowOf));
  return { key, label, tag, color, n: kpis.trades, net: kpis.net, wr: kpis.winRate, pf: kpis.profitFactor };
}

/** A number tag's value on the trade's own note, else on its day's note. */
function valueOf(trade: TagTrade, tagId: number, getNote: GetNote): number | undefined {
  return getNote('trade', trade.id).tagValues[tagId] ?? getNote('day', trade.day).tagValues[tagId];
}

function numberTagRows(tag: Tag, trades: readonly TagTrade[], getNote: GetNote): TagStatRow[] {
  const valued: { trade: TagTrade; value: number }[] = [];
  for (const trade of trades) {
    const value = valueOf(trade, tag.id, getNote);
    if (value !== undefined) valued.push({ trade, value });
  }
  const values = valued.map((entry) => entry.value).sort((a, b) => a - b);
  const id = String(tag.id);
  const median = values[Math.floor((values.length - 1) / 2)];
  if (values.length < 4 || median === undefined || values[0] === values.at(-1)) {
    return [
      rowOf(
        id,
        tag.name,
        tag,
        tag.color,
        valued.map((entry) => entry.trade),
      ),
    ];
  }
  const shown = formatNumber(median);
  const low = valued.filter((entry) => entry.value <= median).map((entry) => entry.trade);
  const high = valued.filter((entry) => entry.value > median).map((entry) => entry.trade);
  return [
    rowOf(`${id}-lo`, `${tag.name} ≤ ${shown}`, tag, tag.color, low),
    rowOf(`${id}-hi`, `${tag.name} > ${shown}`, tag, tag.color_to ?? tag.color, high),
  ];
}

/** One row per text tag and one or two per number tag, without empty rows, highest net first. */
export function tagStatRows(trades: readonly TagTrade[], tags: readonly Tag[], getNote: GetNote): TagStatRow[] {
  const rows: TagStatRow[] = [];
  for (const tag of tags) {
    if (tag.kind === 'number') {
      rows.push(...numberTagRows(tag, trades, getNote));
    } else {
      const carrying = trades.filter(
        (trade) =>
          getNote('trade', trade.id).tagIds.includes(tag.id) || getNote('day', trade.day).tagIds.includes(tag.id),
      );
      rows.push(rowOf(String(tag.id), tag.name, tag, tag.color, carrying));
    }
  }
  // Array sort is stable: equal nets keep the tag-list order.
  return rows.filter((row) => row.n > 0).sort((a, b) => b.net - a.net);
}

/** The choices of the group select; empty when no group exists, since the select is then hidden. */
export function groupChoices(groups: readonly TagGroup[]): { value: GroupChoice; label: string }[] {
  if (groups.length === 0) return [];
  return [
    { value: 'all', label: 'Todos los grupos' },
    ...groups.map((group) => ({ value: String(group.id), label: group.name })),
    { value: 'null', label: NO_GROUP_NAME },
  ];
}

/** The stored choice when it is still offered, else "all". */
export function effectiveChoice(stored: unknown, groups: readonly TagGroup[]): GroupChoice {
  return groupChoices(groups).some((choice) => choice.value === stored) ? (stored as GroupChoice) : 'all';
}

/** A section per group in the journal's order, then the tags without a group; only sections with rows. */
export function tagSections(
  rows: readonly TagStatRow[],
  groups: readonly TagGroup[],
  choice: GroupChoice,
): TagSection[] {
  const wanted = effectiveChoice(choice, groups);
  const sections: (TagSection & { choice: GroupChoice })[] = [
    ...groups.map((group) => ({
      choice: String(group.id),
      name: group.name,
      rows: rows.filter((row) => row.tag.group_id === group.id),
    })),
    {
      choice: 'null',
      name: groups.length > 0 ? NO_GROUP_NAME : null,
      rows: rows.filter((row) => row.tag.group_id == null),
    },
  ];
  return sections
    .filter((section) => section.rows.length > 0 && (wanted === 'all' || wanted === section.choice))
    .map(({ name, rows: sectionRows }) => ({ name, rows: sectionRows }));
}

/** The trophy goes to a section's first row when it beats at least one other row and made money. */
export const isBestRow = (section: TagSection, index: number): boolean =>
  index === 0 && section.rows.length > 1 && section.rows[0]!.net > 0;
