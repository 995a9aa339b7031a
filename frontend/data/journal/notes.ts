import { getDb } from '../db/db';
import { insertMissingRows } from '../db/insertMissingRows';
import type { Note, NoteScope } from './types';

/** The note that stands for every note without a row. */
export function emptyNote(scope: NoteScope, ref: string): Note {
  return { scope, ref, content: null, rating: null, updated_at: 0, tagIds: [], tagValues: {} };
}

export type NoteRow = Pick<Note, 'scope' | 'ref' | 'content' | 'rating' | 'updated_at'>;

export interface NoteTagRow {
  scope: NoteScope;
  ref: string;
  tag_id: number;
}

/** The notes of a scope by reference; tag rows without a note row still give a note carrying them. */
export async function loadNotes(scope: NoteScope): Promise<Map<string, Note>> {
  const db = await getDb();
  const [rows, tagRows] = await Promise.all([
    db.select<NoteRow>('SELECT * FROM notes WHERE scope = $1', [scope]),
    db.select<{ ref: string; tag_id: number; value: number | null }>(
      'SELECT ref, tag_id, value FROM note_tags WHERE scope = $1',
      [scope],
    ),
  ]);
  const notes = new Map<string, Note>();
  for (const row of rows) {
    notes.set(row.ref, {
      ...emptyNote(scope, row.ref),
      content: row.content,
      rating: row.rating,
      updated_at: row.updated_at,
    });
  }
  for (const { ref, tag_id, value } of tagRows) {
    let note = notes.get(ref);
    if (!note) {
      note = emptyNote(scope, ref);
      notes.set(ref, note);
    }
    note.tagIds.push(tag_id);
    if (value !== null) note.tagValues[tag_id] = value;
  }
  return notes;
}

// The last save of each note under way: a save starts only when the one before it has finished, so two saves
// of one note never interleave on the pool's connections and the later one wins whole.
const savesUnderWay = new Map<string, Promise<void>>();

/**
 * Stores the note and replaces its tags; the caller stamps `updated_at`. The steps leave no moment without the tags
 * the note keeps: the new tags are written first, then the ones it dropped are removed, then the note's row, so a
 * reader that finds the new text finds its tags, and a save that fails part way loses nothing stored before.
 */
export function saveNote(note: Note): Promise<void> {
  const key = `${note.scope}\n${note.ref}`;
  const previous = savesUnderWay.get(key) ?? Promise.resolve();
  const save = previous.catch(() => undefined).then(() => writeNote(note));
  savesUnderWay.set(key, save);
  const forget = () => {
    if (savesUnderWay.get(key) === save) savesUnderWay.delete(key);
  };
  save.then(forget, forget);
  return save;
}

async function writeNote(note: Note): Promise<void> {
  const db = await getDb();
  const key = [note.scope, note.ref];
  const tags = JSON.stringify([...new Set(note.tagIds)].map((id) => [id, note.tagValues[id] ?? null]));
  if (note.tagIds.length > 0) {
    await db.execute(
      'INSERT INTO note_tags (scope, ref, tag_id, value) SELECT $1, $2, value ->> 0, value ->> 1 FROM json_each($3) ' +
        'WHERE true ORDER BY key ON CONFLICT(scope, ref, tag_id) DO UPDATE SET value = excluded.value',
      [...key, tags],
    );
  }
  await db.execute(
    'DELETE FROM note_tags WHERE scope = $1 AND ref = $2 AND tag_id NOT IN (SELECT value ->> 0 FROM json_each($3))',
    [...key, tags],
  );
  await db.execute(
    'INSERT INTO notes (scope, ref, content, rating, updated_at) VALUES ($1, $2, $3, $4, $5) ' +
      'ON CONFLICT(scope, ref) DO UPDATE SET content = excluded.content, rating = excluded.rating, updated_at = excluded.updated_at',
    [...key, note.content, note.rating, note.updated_at],
  );
}

/** Adds notes in one statement; a note that already exists stays as it is. */
export async function insertMissingNotes(rows: readonly NoteRow[]): Promise<void> {
  await insertMissingRows(await getDb(), 'notes', ['scope', 'ref', 'content', 'rating', 'updated_at'], rows);
}

/** Adds tags to notes in one statement; a note's tag that is already there stays as it is. */
export async function insertMissingNoteTags(rows: readonly NoteTagRow[]): Promise<void> {
  await insertMissingRows(await getDb(), 'note_tags', ['scope', 'ref', 'tag_id'], rows);
}
