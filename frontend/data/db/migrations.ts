// The schema, as the ordered list of its migrations. Migration i brings PRAGMA user_version from i - 1 to i.
import { itemAt } from '../list/itemAt';
import type { Db } from './db';

export const migrations: readonly string[] = [
  // 1
  `CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);
   CREATE TABLE IF NOT EXISTS accounts (
     key TEXT PRIMARY KEY, display_name TEXT, kind TEXT, size REAL, commission_rt REAL, merged_into TEXT,
     hidden INTEGER NOT NULL DEFAULT 0
   )`,
  // 2
  `CREATE TABLE IF NOT EXISTS tags (
     id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE COLLATE NOCASE, color TEXT NOT NULL
   );
   CREATE TABLE IF NOT EXISTS notes (
     -- scope 'trade' (ref = trade id) or 'day' (ref = YYYY-MM-DD)
     scope TEXT NOT NULL, ref TEXT NOT NULL, content TEXT, rating INTEGER, updated_at INTEGER NOT NULL,
     PRIMARY KEY (scope, ref)
   );
   CREATE TABLE IF NOT EXISTS note_tags (
     scope TEXT NOT NULL, ref TEXT NOT NULL, tag_id INTEGER NOT NULL REFERENCES tags(id) ON DELETE CASCADE,
     PRIMARY KEY (scope, ref, tag_id)
   );
   CREATE TABLE IF NOT EXISTS attachments (
     id TEXT PRIMARY KEY, scope TEXT NOT NULL, ref TEXT NOT NULL, file TEXT NOT NULL, created_at INTEGER NOT NULL
   );
   CREATE INDEX IF NOT EXISTS attachments_ref ON attachments (scope, ref)`,
  // 3
  `CREATE TABLE IF NOT EXISTS day_mistakes (
     day TEXT NOT NULL, account TEXT NOT NULL, ideal_pnl REAL, PRIMARY KEY (day, account)
   )`,
  // 4
  `CREATE TABLE IF NOT EXISTS news_events (
     id TEXT PRIMARY KEY, title TEXT NOT NULL, currency TEXT NOT NULL, impact TEXT NOT NULL, time INTEGER NOT NULL,
     all_day INTEGER NOT NULL DEFAULT 0, forecast TEXT, previous TEXT, actual TEXT
   );
   CREATE INDEX IF NOT EXISTS news_events_time ON news_events (time)`,
  // 5
  `CREATE TABLE IF NOT EXISTS tag_groups (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE COLLATE NOCASE);
   ALTER TABLE tags ADD COLUMN group_id INTEGER REFERENCES tag_groups(id) ON DELETE SET NULL;
   ALTER TABLE attachments ADD COLUMN title TEXT;
   ALTER TABLE attachments ADD COLUMN gallery INTEGER NOT NULL DEFAULT 0`,
  // 6
  `CREATE TABLE IF NOT EXISTS notebooks (id TEXT PRIMARY KEY, name TEXT NOT NULL, color TEXT NOT NULL, created_at INTEGER NOT NULL);
   CREATE TABLE IF NOT EXISTS notebook_pages (
     id TEXT PRIMARY KEY, notebook_id TEXT NOT NULL REFERENCES notebooks(id), title TEXT NOT NULL DEFAULT '',
     content TEXT, created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL
   );
   CREATE INDEX IF NOT EXISTS notebook_pages_nb ON notebook_pages (notebook_id, updated_at)`,
  // 7
  `ALTER TABLE tags ADD COLUMN kind TEXT NOT NULL DEFAULT 'text';
   ALTER TABLE note_tags ADD COLUMN value REAL`,
  // 8
  `CREATE TABLE IF NOT EXISTS trade_mistakes (ref TEXT PRIMARY KEY, day TEXT NOT NULL, account TEXT NOT NULL, ideal_pnl REAL);
   CREATE TABLE IF NOT EXISTS analyses (
     id INTEGER PRIMARY KEY AUTOINCREMENT, created_at INTEGER NOT NULL, period TEXT NOT NULL, date_from TEXT,
     date_to TEXT, accounts TEXT NOT NULL, assets TEXT NOT NULL, trades INTEGER NOT NULL, content TEXT NOT NULL
   )`,
  // 9
  `ALTER TABLE analyses ADD COLUMN kpis TEXT;
   ALTER TABLE analyses ADD COLUMN auto_key TEXT`,
  // 10
  `ALTER TABLE tags ADD COLUMN color_to TEXT;
   ALTER TABLE accounts ADD COLUMN rules TEXT`,
  // 11
  `ALTER TABLE analyses ADD COLUMN cost_usd REAL;
   ALTER TABLE analyses ADD COLUMN feedback TEXT;
   ALTER TABLE analyses ADD COLUMN feedback_at INTEGER`,
  // 12
  `ALTER TABLE tag_groups ADD COLUMN scope TEXT NOT NULL DEFAULT 'both';
   ALTER TABLE tag_groups ADD COLUMN position INTEGER;
   ALTER TABLE notebooks ADD COLUMN position INTEGER`,
  // 13
  `ALTER TABLE tags ADD COLUMN aliases TEXT;
   ALTER TABLE tag_groups ADD COLUMN single INTEGER NOT NULL DEFAULT 0`,
];

export const SCHEMA_VERSION = migrations.length;

/** Migration `version` and its version mark as one transaction in one call: the SQL service rolls a failed call
 *  back, so a failure leaves the previous version whole and the next start retries from a clean state. */
export const migrationCall = (version: number, script: string) =>
  `BEGIN;\n${script};\nPRAGMA user_version = ${version};\nCOMMIT;`;

export async function schemaVersion(db: Db): Promise<number> {
  return itemAt(await db.select<{ user_version: number }>('PRAGMA user_version'), 0).user_version;
}

/** Applies the migrations that the database lacks, strictly one after another. */
export async function migrate(db: Db, list: readonly string[] = migrations): Promise<void> {
  for (let version = (await schemaVersion(db)) + 1; version <= list.length; version++) {
    await db.execute(migrationCall(version, itemAt(list, version - 1)));
  }
}
