import type { Tag } from '../../data/journal/types';

/**
 * A value field's entry: its number, null when emptied, undefined when it reads as no number at all (a lone "-"
 * while typing "-5"). An unfinished entry such as "1," reads as 1.
 */
export function readTagValue(entry: number | string): number | null | undefined {
  if (typeof entry === 'number') return Number.isFinite(entry) ? entry : undefined;
  if (entry.trim() === '') return null;
  const value = Number(entry.replace(',', '.'));
  return Number.isFinite(value) ? value : undefined;
}

export interface NoteTags {
  ids: number[];
  values: Record<number, number>;
}

/** Sets or clears a number tag's value; a set value moves the tag to the end of the note's tags. */
export function withTagValue({ ids, values }: NoteTags, tagId: number, value: number | null): NoteTags {
  const next: NoteTags = { ids: ids.filter((id) => id !== tagId), values: { ...values } };
  delete next.values[tagId];
  if (value != null) {
    next.ids.push(tagId);
    next.values[tagId] = value;
  }
  return next;
}

export interface TagRow {
  textTags: Tag[];
  numberTags: Tag[];
  /** The note's text tags of this row, in note order. */
  chosen: number[];
  /** Every other id of the note, in note order. */
  rest: number[];
}

/** What the row of one group (null: the tags without a group) shows of the note's tags. */
export function tagRow(tags: readonly Tag[], groupId: number | null, noteIds: readonly number[]): TagRow {
  const inRow = tags.filter((tag) => (tag.group_id ?? null) === groupId);
  const textIds = new Set(inRow.filter((tag) => tag.kind !== 'number').map((tag) => tag.id));
  return {
    textTags: inRow.filter((tag) => tag.kind !== 'number'),
    numberTags: inRow.filter((tag) => tag.kind === 'number'),
    chosen: noteIds.filter((id) => textIds.has(id)),
    rest: noteIds.filter((id) => !textIds.has(id)),
  };
}

/** The note's ids after a row's input changed: the rest, then the row's ids, each id once. */
export const withRowIds = (rest: readonly number[], rowIds: readonly number[]): number[] => [
  ...new Set([...rest, ...rowIds]),
];
