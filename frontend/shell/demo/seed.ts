// Fills the demo database once from the generated history.
import { upsertAccount } from '../../data/db/accounts';
import { getDb, isDemo, type Db } from '../../data/db/db';
import { settingKeys } from '../../data/db/keys';
import { getSetting, setSetting } from '../../data/db/settings';
import { generateDemo } from '../../data/demo/generator';
import { localDay } from '../../data/format/localDay';
import { demoAccountRows } from './accountRows';
import { demoJournalRows } from './journalRows';
import { demoTagGroups } from './params';

const anchorKey = settingKeys.demoAnchor.key;

/**
 * One statement for any number of rows: they travel as a single JSON array, so no list of thousands of bound
 * values has to be prepared. Rows that already exist are kept.
 */
async function insertOrIgnore<T extends object>(
  db: Db,
  table: string,
  columns: Array<keyof T & string>,
  rows: readonly T[],
): Promise<void> {
  if (rows.length === 0) return;
  const values = columns.map((column) => `value->>'${column}'`).join(', ');
  await db.execute(
    `INSERT OR IGNORE INTO ${table} (${columns.join(', ')}) SELECT ${values} FROM json_each($1) ORDER BY key`,
    [JSON.stringify(rows)],
  );
}

/** The demo groups and tags, each kept as it is when one of that name exists; the ids of the tags by name. */
async function ensureDemoTags(db: Db): Promise<Map<string, number>> {
  const groups = demoTagGroups.map(({ name, scope, single }, index) => ({ name, scope, single, position: index + 1 }));
  await db.execute(
    `INSERT INTO tag_groups (name, scope, position, single)
     SELECT value->>'name', value->>'scope', value->>'position', value->>'single'
     FROM json_each($1) WHERE true ORDER BY key
     ON CONFLICT(name) DO NOTHING`,
    [JSON.stringify(groups)],
  );
  const tags = demoTagGroups.flatMap((group) => group.tags.map((tag) => ({ ...tag, group: group.name })));
  await db.execute(
    `INSERT INTO tags (name, color, group_id, kind)
     SELECT value->>'name', value->>'color', (SELECT id FROM tag_groups WHERE name = value->>'group'), 'text'
     FROM json_each($1) WHERE true ORDER BY key
     ON CONFLICT(name) DO NOTHING`,
    [JSON.stringify(tags)],
  );
  // The column's collation finds a tag whose name differs only in ASCII case, as the unique constraint does.
  const found = await db.select<{ wanted: string; id: number }>(
    'SELECT j.value AS wanted, t.id FROM json_each($1) j JOIN tags t ON t.name = j.value',
    [JSON.stringify(tags.map((tag) => tag.name))],
  );
  return new Map(found.map(({ wanted, id }) => [wanted, id]));
}

/** Writes the demo journal, news and accounts of the history that ends the day before `anchor`. */
export async function seedDemo(anchor: string): Promise<void> {
  const db = await getDb();
  const data = generateDemo(anchor);
  const tagIds = await ensureDemoTags(db);
  const { notes, noteTags, tradeMistakes } = demoJournalRows(data, (name) => tagIds.get(name)!, Date.now());

  await insertOrIgnore(db, 'notes', ['scope', 'ref', 'content', 'rating', 'updated_at'], notes);
  await insertOrIgnore(db, 'note_tags', ['scope', 'ref', 'tag_id'], noteTags);
  await insertOrIgnore(db, 'trade_mistakes', ['ref', 'day', 'account', 'ideal_pnl'], tradeMistakes);
  await insertOrIgnore(db, 'news_events', ['id', 'title', 'currency', 'impact', 'time', 'all_day'], data.news);
  for (const row of demoAccountRows(data)) await upsertAccount(row);
}

/**
 * The anchor day of the demo history, seeding the demo database first when it has none. The anchor is stored
 * last, so a seeding that broke off runs again at the next start.
 */
export async function ensureDemoSeed(): Promise<string> {
  if (!isDemo) throw new Error('Solo en modo demo');
  const stored = await getSetting<string | null>(anchorKey, null);
  if (stored) return stored;
  const anchor = localDay();
  await seedDemo(anchor);
  await setSetting(anchorKey, anchor);
  return anchor;
}
