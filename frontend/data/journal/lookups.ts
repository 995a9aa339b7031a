// Read-only views of one journal snapshot. A lookup is made anew for every new snapshot of what it reads, so a
// memo that depends on it recomputes exactly when that part of the journal changes.
import { numberTagColor } from './colors';
import { emptyNote } from './notes';
import { normalizeRef } from './refs';
import type { Note, NoteScope, Photo, Tag, TagValueRanges } from './types';

export type NoteLookup = (scope: NoteScope, ref: string) => Note;
export type PhotoLookup = (scope: NoteScope, ref: string) => Photo[];
export type TagColorLookup = (tag: Tag, value?: number | null) => string;

/** The note of a reference, or an empty one when it has none yet. */
export const noteLookup =
  (notes: Record<NoteScope, ReadonlyMap<string, Note>>): NoteLookup =>
  (scope, ref) => {
    const key = normalizeRef(scope, ref);
    return notes[scope].get(key) ?? emptyNote(scope, key);
  };

export const photoLookup =
  (photos: Record<NoteScope, ReadonlyMap<string, Photo[]>>): PhotoLookup =>
  (scope, ref) =>
    photos[scope].get(normalizeRef(scope, ref)) ?? [];

/** A tag's colour; a number tag's follows its value within the values of every note. */
export const tagColorLookup =
  (ranges: TagValueRanges): TagColorLookup =>
  (tag, value) =>
    numberTagColor(tag, value, ranges);
