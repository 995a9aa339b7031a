// @vitest-environment jsdom
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { expect, it } from 'vitest';
import { createNodeSql } from '../../testing/nodeSql';

it('opens only the demo database while the demo flag is on', async () => {
  localStorage.setItem('tavloDemo', '1');
  const { getDb, isDemo, setSqlBackend } = await import('./db');
  const sql = createNodeSql(mkdtempSync(join(tmpdir(), 'tavlo-demo-')));
  const loaded: string[] = [];
  setSqlBackend({ ...sql, load: (db) => (loaded.push(db), sql.load(db)) });
  await getDb();
  expect(isDemo).toBe(true);
  expect(loaded).toEqual(['sqlite:tavlo-demo.db']);
});
