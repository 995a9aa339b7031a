import Database from 'better-sqlite3';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { createNodeSql } from '../../testing/nodeSql';
import { setHost } from '../../host/host';
import type { SqlBackend } from '../../host/sql';
import { installNodeHost } from '../../testing/testHost';
import { getDb, openDb, type Db } from './db';
import { migrate, migrations, schemaVersion } from './migrations';

const URL = 'sqlite:tavlo.db';
const freshDir = () => mkdtempSync(join(tmpdir(), 'tavlo-migrations-'));

/** nodeSql that records every call it serves. */
function recording(dir: string) {
  const sql = createNodeSql(dir);
  const calls: string[] = [];
  const backend: SqlBackend = {
    load: (db) => (calls.push(`load ${db}`), sql.load(db)),
    execute: (db, query, values) => (calls.push(query), sql.execute(db, query, values)),
    select: (db, query, values) => (calls.push(query), sql.select(db, query, values)),
    close: (db) => sql.close(db),
  };
  return { backend, calls };
}

/** A database left at `version` by an older build. */
async function databaseAt(version: number): Promise<{ dir: string; db: Db }> {
  const dir = freshDir();
  const db = await openDbWith(createNodeSql(dir), migrations.slice(0, version));
  return { dir, db };
}

async function openDbWith(sql: SqlBackend, list: readonly string[]): Promise<Db> {
  await sql.load(URL);
  const db: Db = {
    execute: async (query, values) => {
      const [rowsAffected, lastInsertId] = await sql.execute(URL, query, values);
      return { rowsAffected, lastInsertId };
    },
    select: (query, values) => sql.select(URL, query, values),
  };
  await migrate(db, list);
  return db;
}

// The columns of the current schema, in table order.
const schema: Record<string, string[]> = {
  settings: ['key', 'value'],
  accounts: ['key', 'display_name', 'kind', 'size', 'commission_rt', 'merged_into', 'hidden', 'rules'],
  tags: ['id', 'name', 'color', 'group_id', 'kind', 'color_to', 'aliases'],
  notes: ['scope', 'ref', 'content', 'rating', 'updated_at'],
  note_tags: ['scope', 'ref', 'tag_id', 'value'],
  attachments: ['id', 'scope', 'ref', 'file', 'created_at', 'title', 'gallery'],
  day_mistakes: ['day', 'account', 'ideal_pnl'],
  news_events: ['id', 'title', 'currency', 'impact', 'time', 'all_day', 'forecast', 'previous', 'actual'],
  tag_groups: ['id', 'name', 'scope', 'position', 'single'],
  notebooks: ['id', 'name', 'color', 'created_at', 'position'],
  notebook_pages: ['id', 'notebook_id', 'title', 'content', 'created_at', 'updated_at'],
  trade_mistakes: ['ref', 'day', 'account', 'ideal_pnl'],
  analyses: [
    'id',
    'created_at',
    'period',
    'date_from',
    'date_to',
    'accounts',
    'assets',
    'trades',
    'content',
    'kpis',
    'auto_key',
    'cost_usd',
    'feedback',
    'feedback_at',
  ],
};

// Rows an older build could hold, keyed by the version that created their table, in that version's columns.
const rowsByVersion: Record<number, string[]> = {
  1: [
    `INSERT INTO settings VALUES ('deepcharts.folder', '"/dc/Hist Fills"'), ('ui.tavlo.dashboard.tab', '"tags"')`,
    `INSERT INTO accounts (key, display_name, kind, size, commission_rt, merged_into, hidden)
     VALUES ('rithmic/apex-1', 'Apex 1', 'funded', 50000, 4.5, NULL, 0), ('rithmic/old', NULL, NULL, NULL, NULL, 'rithmic/apex-1', 1)`,
  ],
  2: [
    `INSERT INTO tags (id, name, color) VALUES (1, 'FOMO', 'red'), (2, 'A+', '#20c997')`,
    `INSERT INTO notes VALUES ('day', '2024-03-01', '{"type":"doc"}', 4, 1709280000000)`,
    `INSERT INTO note_tags (scope, ref, tag_id) VALUES ('day', '2024-03-01', 1), ('day', '2024-03-01', 2)`,
    `INSERT INTO attachments (id, scope, ref, file, created_at) VALUES ('u1', 'day', '2024-03-01', 'u1.png', 1)`,
  ],
  3: [`INSERT INTO day_mistakes VALUES ('2024-03-01', 'rithmic/apex-1', -120.5)`],
  4: [`INSERT INTO news_events (id, title, currency, impact, time) VALUES ('n1', 'CPI', 'USD', 'High', 1709280000000)`],
  5: [`INSERT INTO tag_groups (id, name) VALUES (1, 'Setups')`, `UPDATE tags SET group_id = 1 WHERE id = 2`],
  6: [
    `INSERT INTO notebooks (id, name, color, created_at) VALUES ('nb1', 'Ideas', 'blue', 1)`,
    `INSERT INTO notebook_pages (id, notebook_id, created_at, updated_at) VALUES ('p1', 'nb1', 1, 2)`,
  ],
  8: [
    `INSERT INTO trade_mistakes VALUES ('rithmic/apex-1|MNQZ4|1709280000000', '2024-03-01', 'rithmic/apex-1', 35)`,
    `INSERT INTO analyses (created_at, period, accounts, assets, trades, content) VALUES (1, 'week', '[]', '[]', 3, 'x')`,
  ],
};

// Table: [version that creates it, rows the fixture puts in it].
const fixtureRows: Record<string, [number, number]> = {
  settings: [1, 2],
  accounts: [1, 2],
  tags: [2, 2],
  notes: [2, 1],
  note_tags: [2, 2],
  attachments: [2, 1],
  day_mistakes: [3, 1],
  news_events: [4, 1],
  tag_groups: [5, 1],
  notebooks: [6, 1],
  notebook_pages: [6, 1],
  trade_mistakes: [8, 1],
  analyses: [8, 1],
};

const rowCounts = (db: Db) =>
  Promise.all(
    Object.keys(schema).map(async (table) => [
      table,
      (await db.select<{ n: number }>(`SELECT count(*) AS n FROM ${table}`))[0]!.n,
    ]),
  ).then(Object.fromEntries);

describe('schema migrations', () => {
  it('bring a new file to version 13 with every table, column and index', async () => {
    const db = await openDb(createNodeSql(freshDir()), URL);
    expect(await schemaVersion(db)).toBe(13);
    for (const [table, columns] of Object.entries(schema)) {
      const info = await db.select<{ name: string }>(`SELECT name FROM pragma_table_info('${table}')`);
      expect(
        info.map((column) => column.name),
        table,
      ).toEqual(columns);
    }
    const indexes = await db.select<{ name: string }>(
      "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name",
    );
    expect(indexes.map((index) => index.name)).toEqual(['attachments_ref', 'news_events_time', 'notebook_pages_nb']);
  });

  it.each(Array.from({ length: 13 }, (_, version) => version))(
    'bring a database at version %i holding data to version 13 without losing a row',
    async (version) => {
      const { dir, db: old } = await databaseAt(version);
      for (const [created, statements] of Object.entries(rowsByVersion)) {
        if (Number(created) > version) continue;
        for (const statement of statements) await old.execute(statement);
      }
      const expected = Object.fromEntries(
        Object.entries(fixtureRows).map(([table, [created, rows]]) => [table, created <= version ? rows : 0]),
      );

      const { backend, calls } = recording(dir);
      const db = await openDb(backend, URL);
      expect(await schemaVersion(db)).toBe(13);
      expect(calls.filter((call) => call.startsWith('BEGIN'))).toHaveLength(13 - version);
      expect(await rowCounts(db)).toEqual(expected);
    },
  );

  it('give later columns their defaults on rows that existed before them', async () => {
    const { dir, db: old } = await databaseAt(4);
    for (const version of [1, 2]) for (const statement of rowsByVersion[version]!) await old.execute(statement);
    const db = await openDb(createNodeSql(dir), URL);
    expect(await db.select('SELECT name, group_id, kind, color_to, aliases FROM tags ORDER BY id')).toEqual([
      { name: 'FOMO', group_id: null, kind: 'text', color_to: null, aliases: null },
      { name: 'A+', group_id: null, kind: 'text', color_to: null, aliases: null },
    ]);
    expect(await db.select('SELECT title, gallery FROM attachments')).toEqual([{ title: null, gallery: 0 }]);
    expect(await db.select('SELECT hidden, rules FROM accounts ORDER BY key')).toEqual([
      { hidden: 0, rules: null },
      { hidden: 1, rules: null },
    ]);
  });

  it('enforce the unique names, cascades and refusals of the current schema on a migrated database', async () => {
    const { dir, db: old } = await databaseAt(6);
    for (const version of [1, 2, 3, 4, 5, 6])
      for (const statement of rowsByVersion[version]!) await old.execute(statement);
    const db = await openDb(createNodeSql(dir), URL);

    await expect(db.execute("INSERT INTO tags (name, color) VALUES ('fomo', 'blue')")).rejects.toMatch(
      /UNIQUE constraint failed: tags.name/,
    );
    await expect(db.execute("INSERT INTO tag_groups (name) VALUES ('SETUPS')")).rejects.toMatch(/UNIQUE/);
    await expect(db.execute("INSERT INTO note_tags (scope, ref, tag_id) VALUES ('day', 'x', 99)")).rejects.toMatch(
      /FOREIGN KEY/,
    );

    await db.execute('DELETE FROM tags WHERE id = 1');
    expect(await db.select('SELECT tag_id FROM note_tags')).toEqual([{ tag_id: 2 }]);
    await db.execute('DELETE FROM tag_groups WHERE id = 1');
    expect(await db.select('SELECT id, group_id FROM tags')).toEqual([{ id: 2, group_id: null }]);
    await expect(db.execute("DELETE FROM notebooks WHERE id = 'nb1'")).rejects.toMatch(/FOREIGN KEY/);
    await db.execute("DELETE FROM notebook_pages WHERE notebook_id = 'nb1'");
    await db.execute("DELETE FROM notebooks WHERE id = 'nb1'");
    expect(await db.select('SELECT count(*) AS n FROM notebooks')).toEqual([{ n: 0 }]);
  });

  it('leave the previous version whole when a migration fails part way, and retry it cleanly', async () => {
    const dir = freshDir();
    // Migration 5 fails after its table and its first columns are in place.
    const failing = [...migrations.slice(0, 4), `${migrations[4]};\nINSERT INTO nowhere VALUES (1)`];
    const sql = createNodeSql(dir);
    await expect(openDbWith(sql, failing)).rejects.toBe('no such table: nowhere');

    const db = await openDbWith(sql, migrations.slice(0, 4));
    expect(await schemaVersion(db)).toBe(4);
    expect(await db.select("SELECT name FROM sqlite_master WHERE name = 'tag_groups'")).toEqual([]);
    expect(
      (await db.select<{ name: string }>("SELECT name FROM pragma_table_info('tags')")).map((c) => c.name),
    ).toEqual(['id', 'name', 'color']);

    const reopened = await openDb(createNodeSql(dir), URL);
    expect(await schemaVersion(reopened)).toBe(13);
  });

  it('run nothing but the version read on a database at version 13 or above', async () => {
    for (const version of [13, 14]) {
      const dir = freshDir();
      const file = new Database(join(dir, 'tavlo.db'));
      file.pragma(`user_version = ${version}`);
      file.close();
      const { backend, calls } = recording(dir);
      await openDb(backend, URL);
      expect(calls).toEqual([`load ${URL}`, 'PRAGMA user_version']);
    }
  });
});

describe('getDb', () => {
  const useSql = (sql: SqlBackend) => setHost({ ...installNodeHost(), sql });

  it('opens and migrates once however many calls come before the first resolves', async () => {
    const { backend, calls } = recording(freshDir());
    useSql(backend);
    const handles = await Promise.all([getDb(), getDb(), getDb()]);
    expect(new Set(handles).size).toBe(1);
    expect(calls.filter((call) => call.startsWith('load'))).toEqual([`load ${URL}`]);
    expect(calls.filter((call) => call.startsWith('BEGIN'))).toHaveLength(13);
  });

  it('keeps rejecting with the first failure until the page reloads', async () => {
    const { backend } = recording(freshDir());
    let loads = 0;
    useSql({ ...backend, load: () => (loads++, Promise.reject('disk I/O error')) });
    await expect(getDb()).rejects.toBe('disk I/O error');
    await expect(getDb()).rejects.toBe('disk I/O error');
    expect(loads).toBe(1);
  });

  it('rejects at once in a plain browser', async () => {
    await expect(getDb()).rejects.toThrow('no database outside the desktop host');
  });
});
