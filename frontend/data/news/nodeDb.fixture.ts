import { rmSync } from 'node:fs';
import { afterEach, beforeEach } from 'vitest';
import { setSqlBackend } from '../db/db';
import { openNodeDb, type NodeDb } from '../../testing/nodeSqlDb';

/** Each test of the calling file gets a fresh, migrated journal database on real SQLite, removed after it. */
export function freshDbPerTest(): void {
  let node: NodeDb;
  beforeEach(async () => {
    node = await openNodeDb();
  });
  afterEach(async () => {
    setSqlBackend(undefined);
    await node.sql.close();
    rmSync(node.dir, { recursive: true, force: true });
  });
}
