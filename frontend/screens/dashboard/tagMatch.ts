import type { Note, NoteScope } from '../../data/journal/types';

export type TagMode = 'any' | 'all';

type GetNote = (scope: NoteScope, ref: string) => Pick<Note, 'tagIds'>;

/** A trade's tags are those of its own note and of its day's note together; no chosen tag passes every trade. */
export function matchesTags(
  trade: { id: string; day: string },
  tagIds: readonly number[],
  mode: TagMode,
  getNote: GetNote,
): boolean {
  if (tagIds.length === 0) return true;
  const carried = new Set([...getNote('trade', trade.id).tagIds, ...getNote('day', trade.day).tagIds]);
  return mode === 'all' ? tagIds.every((id) => carried.has(id)) : tagIds.some((id) => carried.has(id));
}
