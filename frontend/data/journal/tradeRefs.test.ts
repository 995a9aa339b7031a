import { beforeEach, describe, expect, it } from 'vitest';
import type { Db } from '../db/db';
import { setHost } from '../../host/host';
import { openNodeDb, type NodeDb } from '../../testing/testHost';
import { createTag } from './tags';
import { migrateTradeRefs } from './tradeRefs';

let db: Db;
let host: NodeDb['host'];
beforeEach(async () => {
  ({ db, host } = await openNodeDb());
});

const doc = (text: string) =>
  JSON.stringify({ type: 'doc', content: [{ type: 'paragraph', content: [{ type: 'text', text }] }] });
const putNote = (ref: string, content: string | null, rating: number | null, updatedAt: number, scope = 'trade') =>
  db.execute('INSERT INTO notes (scope, ref, content, rating, updated_at) VALUES ($1, $2, $3, $4, $5)', [
    scope,
    ref,
    content,
    rating,
    updatedAt,
  ]);
const notes = () => db.select('SELECT scope, ref, content, rating, updated_at FROM notes ORDER BY scope, ref');

describe('migrateTradeRefs', () => {
  it('moves a lone note and merges two that meet: older blocks, a rule, newer blocks', async () => {
    await putNote('rithmic/apex|MNQ|1', doc('A'), 4, 100);
    await putNote('apex|MNQ|1', doc('B'), null, 200);
    await putNote('rithmic/apex|ES|2', null, 3, 50);
    await putNote('rithmic/apex|2024-03-01', doc('day'), null, 10, 'day');

    await migrateTradeRefs();
    await migrateTradeRefs();

    expect(await notes()).toEqual([
      { scope: 'day', ref: 'rithmic/apex|2024-03-01', content: doc('day'), rating: null, updated_at: 10 },
      { scope: 'trade', ref: 'apex|ES|2', content: null, rating: 3, updated_at: 50 },
      {
        scope: 'trade',
        ref: 'apex|MNQ|1',
        content: JSON.stringify({
          type: 'doc',
          content: [...JSON.parse(doc('A')).content, { type: 'horizontalRule' }, ...JSON.parse(doc('B')).content],
        }),
        rating: 4,
        updated_at: 200,
      },
    ]);
  });

  it.each([
    ['the newer content alone when the older has none', [null, doc('B')], doc('B')],
    ['the older content alone when the newer has none', [doc('A'), null], doc('A')],
    [
      'both when the newer is a text that is not a document',
      [doc('A'), 'not json'],
      JSON.stringify({
        type: 'doc',
        content: [...JSON.parse(doc('A')).content, { type: 'horizontalRule' }, ...JSON.parse(doc('not json')).content],
      }),
    ],
  ])('keeps %s', async (_case, [older, newer], merged) => {
    await putNote('apex|MNQ|1', older!, null, 100);
    await putNote('rithmic/apex|MNQ|1', newer!, 2, 300);
    await migrateTradeRefs();
    expect(await notes()).toEqual([{ scope: 'trade', ref: 'apex|MNQ|1', content: merged, rating: 2, updated_at: 300 }]);
  });

  it('merges a note once when a run breaks off after its first write and the next run takes up the rest', async () => {
    await putNote('apex|MNQ|1', doc('A'), 4, 100);
    await putNote('rithmic/apex|MNQ|1', doc('B'), null, 200);
    const tag = await createTag('a');
    await db.execute("INSERT INTO note_tags (scope, ref, tag_id) VALUES ('trade', 'rithmic/apex|MNQ|1', $1)", [tag.id]);
    let writes = 0;
    const { sql } = host;
    setHost({
      ...host,
      sql: {
        ...sql,
        execute: (name, query, values) =>
          ++writes === 2 ? Promise.reject('disk I/O error') : sql.execute(name, query, values),
      },
    });
    await expect(migrateTradeRefs()).rejects.toBe('disk I/O error');
    setHost(host);

    await migrateTradeRefs();

    const merged = {
      type: 'doc',
      content: [...JSON.parse(doc('A')).content, { type: 'horizontalRule' }, ...JSON.parse(doc('B')).content],
    };
    expect(await notes()).toEqual([
      { scope: 'trade', ref: 'apex|MNQ|1', content: JSON.stringify(merged), rating: 4, updated_at: 200 },
    ]);
    expect(await db.select('SELECT ref, tag_id FROM note_tags')).toEqual([{ ref: 'apex|MNQ|1', tag_id: tag.id }]);
  });

  it('re-keys tag rows, keeping a value already on the new reference, and pictures', async () => {
    const [a, b] = [await createTag('a'), await createTag('b')];
    const link = (ref: string, tagId: number, value: number | null) =>
      db.execute("INSERT INTO note_tags (scope, ref, tag_id, value) VALUES ('trade', $1, $2, $3)", [ref, tagId, value]);
    await link('rithmic/apex|MNQ|1', a.id, 5);
    await link('rithmic/apex|MNQ|1', b.id, 7);
    await link('apex|MNQ|1', b.id, null);
    await link('apex|ES|2', a.id, 1);
    await db.execute(
      "INSERT INTO attachments (id, scope, ref, file, created_at) VALUES ('1', 'trade', 'rithmic/apex|MNQ|1', 'f1', 1), ('2', 'notebook', 'x/y', 'f2', 2)",
    );

    await migrateTradeRefs();

    expect(await db.select('SELECT ref, tag_id, value FROM note_tags ORDER BY ref, tag_id')).toEqual([
      { ref: 'apex|ES|2', tag_id: a.id, value: 1 },
      { ref: 'apex|MNQ|1', tag_id: a.id, value: 5 },
      { ref: 'apex|MNQ|1', tag_id: b.id, value: 7 },
    ]);
    expect(await db.select('SELECT id, ref FROM attachments ORDER BY id')).toEqual([
      { id: '1', ref: 'apex|MNQ|1' },
      { id: '2', ref: 'x/y' },
    ]);
  });
});
