// What the journal's share buttons read: the tags of a note as card chips and the pictures of trades and days.
import { imagesAndTextOf, parseStoredDoc } from '../../data/journal/doc';
import { colorHex } from '../../data/journal/colors';
import { tagLabel } from '../../data/journal/tags';
import type { Note, NoteScope, Photo, Tag } from '../../data/journal/types';
import type { TagChip } from '../../screens/share/cardTypes';
import type { PhotoItem } from './photoUrls';

export interface JournalReads {
  getNote: (scope: NoteScope, ref: string) => Note;
  getPhotos: (scope: NoteScope, ref: string) => Photo[];
  tags: readonly Tag[];
  tagColorOf: (tag: Tag, value?: number | null) => string;
}

const EMBEDDED_TITLE = 'Captura';

/**
 * The note's tags in its order; unknown ids are dropped, and so are number tags without a value unless
 * `keepEmptyNumbers` (the trade card shows those by name).
 */
export function noteChips(note: Note, journal: JournalReads, keepEmptyNumbers: boolean): TagChip[] {
  const byId = new Map(journal.tags.map((tag) => [tag.id, tag]));
  return note.tagIds.flatMap((id) => {
    const tag = byId.get(id);
    const value = note.tagValues[id] ?? null;
    if (!tag || (tag.kind === 'number' && value == null && !keepEmptyNumbers)) return [];
    return [{ name: tagLabel(tag, value), color: colorHex(journal.tagColorOf(tag, value)) }];
  });
}

export const galleryItems = (journal: JournalReads, scope: NoteScope, ref: string): PhotoItem[] =>
  journal.getPhotos(scope, ref).map((photo) => ({ ref: photo.ref, title: photo.title }));

/** The pictures placed inside the note; a note stored as plain text holds none and must not stop the share. */
export function embeddedItems(journal: JournalReads, scope: NoteScope, ref: string): PhotoItem[] {
  const doc = parseStoredDoc(journal.getNote(scope, ref).content);
  return doc ? imagesAndTextOf(doc).images.map((src) => ({ ref: src, title: EMBEDDED_TITLE })) : [];
}
