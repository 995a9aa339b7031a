// Fills the demo database once from the generated history.
import { upsertAccount } from '../../data/db/accounts';
import { isDemo } from '../../data/db/db';
import { settingKeys } from '../../data/db/keys';
import { getSetting, setSetting } from '../../data/db/settings';
import { generateDemo } from '../../data/demo/generator';
import { localDay } from '../../data/format/localDay';
import { insertMissingTradeMistakes } from '../../data/journal/mistakes';
import { insertMissingNotes, insertMissingNoteTags } from '../../data/journal/notes';
import { insertMissingTagGroups } from '../../data/journal/tagGroups';
import { insertMissingTags } from '../../data/journal/tags';
import { insertMissingNews } from '../../data/news/store';
import { demoAccountRows } from './accountRows';
import { demoJournalRows } from './journalRows';
import { demoTagGroups } from './params';

const anchorKey = settingKeys.demoAnchor.key;

/** The demo groups and tags, each kept as it is when one of that name exists; the ids of the tags by name. */
async function ensureDemoTags(): Promise<Map<string, number>> {
  await insertMissingTagGroups(
    demoTagGroups.map(({ name, scope, single }, index) => ({ name, scope, single, position: index + 1 })),
  );
  return insertMissingTags(demoTagGroups.flatMap((group) => group.tags.map((tag) => ({ ...tag, group: group.name }))));
}

/** Writes the demo journal, news and accounts of the history that ends the day before `anchor`. */
export async function seedDemo(anchor: string): Promise<void> {
  const data = generateDemo(anchor);
  const tagIds = await ensureDemoTags();
  const { notes, noteTags, tradeMistakes } = demoJournalRows(data, (name) => tagIds.get(name)!, Date.now());

  await insertMissingNotes(notes);
  await insertMissingNoteTags(noteTags);
  await insertMissingTradeMistakes(tradeMistakes);
  await insertMissingNews(data.news);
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
