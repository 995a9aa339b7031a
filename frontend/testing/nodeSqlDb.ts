// For Node tests of code that calls getDb: the shared handle served by nodeSql over a file in a fresh folder.
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { getDb, setSqlBackend, type Db } from '../data/db/db';
import { createNodeSql, type NodeSql } from './nodeSql';

export interface NodeDb {
  db: Db;
  sql: NodeSql;
  /** The folder holding the database file; pass it again to reopen the same file. */
  dir: string;
}

/** Points getDb at nodeSql in `dir` (a new temporary folder by default), migrated to the current schema. */
export async function openNodeDb(dir = mkdtempSync(join(tmpdir(), 'tavlo-db-'))): Promise<NodeDb> {
  const sql = createNodeSql(dir);
  setSqlBackend(sql);
  return { db: await getDb(), sql, dir };
}
