import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createNodeSql } from '../../testing/nodeSql';
import type { NewsDb } from './store';

const name = 'sqlite:tavlo.db';

/** A fresh journal database on real SQLite with the news table; `close` removes it. */
export async function openNewsDb(): Promise<NewsDb & { close(): Promise<void> }> {
  const dir = mkdtempSync(join(tmpdir(), 'tavlo-news-'));
  const sql = createNodeSql(dir);
  await sql.load(name);
  await sql.execute(
    name,
    `CREATE TABLE news_events (id TEXT PRIMARY KEY, title TEXT NOT NULL, currency TEXT NOT NULL,
       impact TEXT NOT NULL, time INTEGER NOT NULL, all_day INTEGER NOT NULL DEFAULT 0,
       forecast TEXT, previous TEXT, actual TEXT);
     CREATE INDEX news_events_time ON news_events (time);`,
  );
  return {
    execute: (query, values) => sql.execute(name, query, values as never),
    select: (query, values) => sql.select(name, query, values as never),
    async close() {
      await sql.close();
      rmSync(dir, { recursive: true, force: true });
    },
  };
}
