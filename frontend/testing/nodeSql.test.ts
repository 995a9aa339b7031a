import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import Database from 'better-sqlite3';
import { beforeEach, describe, expect, it } from 'vitest';
import { createNodeSql, type NodeSql } from './nodeSql';

const DB = 'sqlite:test.db';
let dir: string;
let sql: NodeSql;

beforeEach(async () => {
  dir = mkdtempSync(join(tmpdir(), 'nodesql-'));
  sql = createNodeSql(dir);
  await sql.load(DB);
});

describe('nodeSql', () => {
  it('binds $n to the n-th value, reused and reordered', async () => {
    const rows = await sql.select(DB, 'SELECT $2 AS b, $1 AS a, $2 || $1 AS ba', ['x', 'y']);
    expect(rows).toEqual([{ b: 'y', a: 'x', ba: 'yx' }]);
  });

  it.each([
    [7, 'integer', 7],
    [1.5, 'real', 1.5],
    ['7', 'text', '7'],
    [true, 'integer', 1],
    [false, 'integer', 0],
    [null, 'null', null],
  ])('maps %j to %s and back', async (value, type, back) => {
    expect(await sql.select(DB, 'SELECT typeof($1) AS t, $1 AS v', [value])).toEqual([{ t: type, v: back }]);
  });

  it('runs several statements in one execute without values, one with values', async () => {
    await sql.execute(
      DB,
      'CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT); INSERT INTO t (v) VALUES (1); INSERT INTO t (v) VALUES (2)',
    );
    expect(await sql.execute(DB, 'INSERT INTO t (v) VALUES ($1)', ['c'])).toEqual([1, 3]);
    await expect(
      sql.execute(DB, 'INSERT INTO t (v) VALUES ($1); INSERT INTO t (v) VALUES ($1)', ['d']),
    ).rejects.toBeTypeOf('string');
    expect(await sql.execute(DB, 'UPDATE t SET v = $1', ['z'])).toEqual([3, 3]);
  });

  it('rejects with the SQLite message and rolls back the transaction a failed call left open', async () => {
    await sql.execute(DB, 'CREATE TABLE t (v TEXT NOT NULL)');
    await expect(sql.execute(DB, 'BEGIN; INSERT INTO t VALUES (1); INSERT INTO t VALUES (NULL); COMMIT;')).rejects.toBe(
      'NOT NULL constraint failed: t.v',
    );
    expect(await sql.select(DB, 'SELECT count(*) AS n FROM t')).toEqual([{ n: 0 }]);
    await sql.execute(DB, 'INSERT INTO t VALUES (2)');
    expect(await sql.select(DB, 'SELECT count(*) AS n FROM t')).toEqual([{ n: 1 }]);
  });

  it('turns foreign keys on and creates new files in WAL mode', async () => {
    expect(await sql.select(DB, 'PRAGMA foreign_keys')).toEqual([{ foreign_keys: 1 }]);
    expect(await sql.select(DB, 'PRAGMA journal_mode')).toEqual([{ journal_mode: 'wal' }]);
  });

  it('keeps the journal mode of an existing file', async () => {
    new Database(join(dir, 'old.db')).exec('CREATE TABLE t (a)');
    await sql.load('sqlite:old.db');
    expect(await sql.select('sqlite:old.db', 'PRAGMA journal_mode')).toEqual([{ journal_mode: 'delete' }]);
  });

  it.each(['tavlo.db', 'sqlite:../x.db', 'sqlite:a/b.db', 'sqlite:', 'sqlite:..'])(
    'refuses the database name %s',
    async (name) => {
      await expect(sql.load(name)).rejects.toMatch(/invalid database name/);
    },
  );

  it('holds calls and releases them in another order', async () => {
    await sql.execute(DB, 'CREATE TABLE log (v TEXT)');
    sql.holdCalls();
    const first = sql.execute(DB, 'INSERT INTO log VALUES ($1)', ['first']);
    const second = sql.execute(DB, 'INSERT INTO log VALUES ($1)', ['second']);
    expect(sql.heldCount()).toBe(2);
    await sql.releaseHeld();
    await Promise.all([first, second]);
    expect(await sql.select(DB, 'SELECT v FROM log ORDER BY rowid')).toEqual([{ v: 'second' }, { v: 'first' }]);
  });
});
