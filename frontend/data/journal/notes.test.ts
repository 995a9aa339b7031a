import { beforeEach, describe, expect, it } from 'vitest';
import type { Db } from '../db/db';
import type { NodeSql } from '../../testing/nodeSql';
import { openNodeDb } from '../../testing/testHost';
import { emptyNote, loadNotes, saveNote } from './notes';
import { normalizeRef } from './refs';
import { createTag } from './tags';
import type { Note } from './types';

let db: Db;
let sql: NodeSql;
beforeEach(async () => {
  ({ db, sql } = await openNodeDb());
});

describe('normalizeRef', () => {
  it.each([
    ['trade', 'rithmic/apex-01|MNQM4|1718000000000', 'apex-01|MNQM4|1718000000000'],
    ['trade', 'apex-01|MNQM4|1718000000000', 'apex-01|MNQM4|1718000000000'],
    ['trade', 'apex-01|MNQ/M4|1718000000000', 'apex-01|MNQ/M4|1718000000000'],
    ['trade', 'rithmic/apex-01', 'apex-01'],
    ['day', 'a/b|c', 'a/b|c'],
  ])('%s %s -> %s', (scope, ref, normalized) => {
    expect(normalizeRef(scope, ref)).toBe(normalized);
  });
});

const note = (over: Partial<Note>): Note => ({ ...emptyNote('trade', 'apex|MNQ|1'), updated_at: 1, ...over });
const tagRows = () => db.select('SELECT ref, tag_id, value FROM note_tags ORDER BY rowid');

describe('notes', () => {
  it('saves a note with its tags and values and loads it back; a later save replaces the tags', async () => {
    const [a, b] = [await createTag('a'), await createTag('b', null, 'number')];
    const first = note({ content: '{"type":"doc"}', rating: 4, tagIds: [a.id, b.id], tagValues: { [b.id]: 35 } });
    await saveNote(first);
    expect(await tagRows()).toEqual([
      { ref: 'apex|MNQ|1', tag_id: a.id, value: null },
      { ref: 'apex|MNQ|1', tag_id: b.id, value: 35 },
    ]);
    expect(await loadNotes('trade')).toEqual(new Map([['apex|MNQ|1', first]]));

    const second = note({ content: null, rating: null, updated_at: 2, tagIds: [b.id], tagValues: { [b.id]: 1.5 } });
    await saveNote(second);
    expect(await loadNotes('trade')).toEqual(new Map([['apex|MNQ|1', second]]));
    expect(await loadNotes('day')).toEqual(new Map());
  });

  it('loads tag rows without a note row as an empty note carrying them', async () => {
    const tag = await createTag('a');
    await db.execute("INSERT INTO note_tags (scope, ref, tag_id, value) VALUES ('day', '2024-03-01', $1, 2)", [tag.id]);
    expect(await loadNotes('day')).toEqual(
      new Map([['2024-03-01', { ...emptyNote('day', '2024-03-01'), tagIds: [tag.id], tagValues: { [tag.id]: 2 } }]]),
    );
  });

  it('lets the later of two saves of one note win whole, even when the pool would run them in reverse', async () => {
    const [a, b, c] = [await createTag('a'), await createTag('b'), await createTag('c')];
    const earlier = note({ content: 'A', tagIds: [a.id, b.id] });
    const later = note({ content: 'B', updated_at: 2, tagIds: [b.id, c.id] });
    sql.holdCalls();
    let done = false;
    const saves = Promise.all([saveNote(earlier), saveNote(later)]).then(() => (done = true));
    // Held calls run in reverse arrival order; the saves' steps must still reach the database one at a time.
    while (!done) {
      await new Promise((resolve) => setTimeout(resolve, 0));
      expect(sql.heldCount()).toBeLessThanOrEqual(1);
      await sql.releaseHeld();
      sql.holdCalls();
    }
    await saves;
    await sql.releaseHeld();
    expect(await loadNotes('trade')).toEqual(new Map([['apex|MNQ|1', later]]));
  });

  it('leaves the stored note whole, its tags included, when a save fails part way', async () => {
    const [a, b] = [await createTag('a'), await createTag('b')];
    const stored = note({ content: 'A', tagIds: [a.id, b.id] });
    await saveNote(stored);
    await expect(saveNote(note({ content: 'B', updated_at: 2, tagIds: [b.id, 999] }))).rejects.toMatch(/FOREIGN KEY/);
    expect(await loadNotes('trade')).toEqual(new Map([['apex|MNQ|1', stored]]));
  });

  it('reports a failed save to its caller and still runs the next save of the note', async () => {
    const failing = saveNote(note({ tagIds: [999] }));
    const next = saveNote(note({ content: 'ok', updated_at: 3 }));
    await expect(failing).rejects.toMatch(/FOREIGN KEY constraint failed/);
    await next;
    expect((await loadNotes('trade')).get('apex|MNQ|1')?.content).toBe('ok');
  });
});
