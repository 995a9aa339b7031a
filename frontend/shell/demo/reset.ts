// Empties the demo database, so that the next start seeds a new history.
import { getDb, isDemo } from '../../data/db/db';
import { settingKeys } from '../../data/db/keys';

const demoTables = [
  'accounts',
  'notes',
  'note_tags',
  'tags',
  'tag_groups',
  'day_mistakes',
  'trade_mistakes',
  'news_events',
  'analyses',
];

/** Notebooks, pictures and the preferences stay. */
export async function resetDemoData(): Promise<void> {
  if (!isDemo) return;
  const db = await getDb();
  const deletes = demoTables.map((table) => `DELETE FROM ${table};`).join('\n');
  // One call: all of it or, when a statement fails, none of it.
  await db.execute(`BEGIN;\n${deletes}\nDELETE FROM settings WHERE key = '${settingKeys.demoAnchor.key}';\nCOMMIT;`);
}
