import { beforeEach } from 'vitest';
import type { Db } from '../data/db/db';
import { freshAppData } from './fixtures/appData';
import { openNodeDb } from './testHost';

/** Each test of the calling file gets a fresh, migrated journal database on real SQLite, removed after it. */
export function freshDbPerTest(): void {
  beforeEach(async () => {
    await openNodeDb();
  });
}

/** `freshDbPerTest` for tests that store pictures too: the journal's database, and its files counted afresh
 *  (`appData`). The database is in `db` from each test's start. */
export function freshJournalPerTest(): { db: Db } {
  const journal = {} as { db: Db };
  beforeEach(async () => {
    journal.db = (await openNodeDb()).db;
    freshAppData();
  });
  return journal;
}
