import { getDb } from '../db/db';
import { mergeDocs } from './doc';
import { normalizeRef } from './refs';

interface TradeNoteRow {
  ref: string;
  content: string | null;
  rating: number | null;
  updated_at: number;
}

/**
 * Re-keys trade notes, their tags and their pictures from older trade ids to trade references. Rows already in
 * reference form are skipped, so a run after an interrupted one takes up the rest and a second run does nothing.
 */
export async function migrateTradeRefs(): Promise<void> {
  const db = await getDb();

  const notes = await db.select<TradeNoteRow>(
    "SELECT ref, content, rating, updated_at FROM notes WHERE scope = 'trade' ORDER BY updated_at",
  );
  const byRef = new Map(notes.map((note) => [note.ref, note]));
  for (const note of notes) {
    const ref = normalizeRef('trade', note.ref);
    if (ref === note.ref) continue;
    const there = byRef.get(ref);
    if (!there) {
      await db.execute("UPDATE notes SET ref = $1 WHERE scope = 'trade' AND ref = $2", [ref, note.ref]);
      byRef.set(ref, { ...note, ref });
    } else {
      const merged = mergeNotes(there, note);
      // One statement: the old row takes the merged note and replaces the row at the reference, so a run that
      // breaks off never leaves both and the next run cannot merge the same note twice.
      await db.execute(
        "UPDATE OR REPLACE notes SET ref = $1, content = $2, rating = $3, updated_at = $4 WHERE scope = 'trade' AND ref = $5",
        [ref, merged.content, merged.rating, merged.updated_at, note.ref],
      );
      byRef.set(ref, merged);
    }
    byRef.delete(note.ref);
  }

  const tags = await db.select<{ ref: string; tag_id: number; value: number | null }>(
    "SELECT ref, tag_id, value FROM note_tags WHERE scope = 'trade'",
  );
  for (const tag of tags) {
    const ref = normalizeRef('trade', tag.ref);
    if (ref === tag.ref) continue;
    await db.execute(
      "INSERT INTO note_tags (scope, ref, tag_id, value) VALUES ('trade', $1, $2, $3) " +
        'ON CONFLICT(scope, ref, tag_id) DO UPDATE SET value = COALESCE(note_tags.value, excluded.value)',
      [ref, tag.tag_id, tag.value],
    );
    await db.execute("DELETE FROM note_tags WHERE scope = 'trade' AND ref = $1 AND tag_id = $2", [tag.ref, tag.tag_id]);
  }

  const pictureRefs = await db.select<{ ref: string }>("SELECT DISTINCT ref FROM attachments WHERE scope = 'trade'");
  for (const { ref: old } of pictureRefs) {
    const ref = normalizeRef('trade', old);
    if (ref !== old) await db.execute("UPDATE attachments SET ref = $1 WHERE scope = 'trade' AND ref = $2", [ref, old]);
  }
}

/** `there` is the note already at the reference; it counts as the older on a tie. */
function mergeNotes(there: TradeNoteRow, moving: TradeNoteRow): TradeNoteRow {
  const [older, newer] = moving.updated_at < there.updated_at ? [moving, there] : [there, moving];
  return {
    ref: there.ref,
    content: mergeDocs(older.content, newer.content),
    rating: newer.rating ?? older.rating,
    updated_at: Math.max(older.updated_at, newer.updated_at),
  };
}
