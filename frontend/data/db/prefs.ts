// Preferences: JSON text in local storage under "tavlo." keys, each write mirrored into the settings table.
import { getDb, hasDb, type Db } from './db';
import { legacyPrefNames, MIRROR_PREFIX, PREF_PREFIX } from './keys';
import { UPSERT_SETTING } from './settings';

// Each key's mirror writes run one after another: the SQL service may run two calls on two connections, and the
// row must end with the last value written.
const mirrorQueues = new Map<string, Promise<void>>();

function mirror(key: string, write: (db: Db) => Promise<unknown>, failure: string): void {
  if (!hasDb()) return;
  const next = (mirrorQueues.get(key) ?? Promise.resolve())
    .then(async () => {
      await write(await getDb());
    })
    .catch((error: unknown) => console.warn(failure, key, error));
  mirrorQueues.set(key, next);
  void next.then(() => {
    if (mirrorQueues.get(key) === next) mirrorQueues.delete(key);
  });
}

/** Resolves once every mirror write started so far has reached the database (or failed). */
export async function prefWritesSettled(): Promise<void> {
  while (mirrorQueues.size > 0) await Promise.all(mirrorQueues.values());
}

/** Writes a preference's text now and its mirror row in the background. */
export function setPref(storageKey: string, text: string): void {
  try {
    localStorage.setItem(storageKey, text);
  } catch {
    // A full or refused storage keeps the old text; the mirror still gets the new one.
  }
  mirror(storageKey, (db) => db.execute(UPSERT_SETTING, [MIRROR_PREFIX + storageKey, text]), 'pref not saved');
}

export function removePref(storageKey: string): void {
  localStorage.removeItem(storageKey);
  mirror(
    storageKey,
    (db) => db.execute('DELETE FROM settings WHERE key = $1', [MIRROR_PREFIX + storageKey]),
    'pref not deleted',
  );
}

const NEVER_RESTORED = PREF_PREFIX + legacyPrefNames.iconStyle;

/** At start: the database copy of each preference wins; preferences only in local storage are copied into it. */
export async function restorePrefs(): Promise<void> {
  try {
    const db = await getDb();
    const rows = await db.select<{ key: string; value: string }>('SELECT key, value FROM settings WHERE key LIKE $1', [
      `${MIRROR_PREFIX}%`,
    ]);
    const restored = new Set<string>();
    for (const row of rows) {
      const storageKey = row.key.slice(MIRROR_PREFIX.length);
      if (storageKey === NEVER_RESTORED || !storageKey.startsWith(PREF_PREFIX)) continue;
      localStorage.setItem(storageKey, row.value);
      restored.add(storageKey);
    }
    const storageKeys = Array.from({ length: localStorage.length }, (_, index) => localStorage.key(index) ?? '');
    for (const storageKey of storageKeys) {
      if (storageKey.startsWith(PREF_PREFIX) && !restored.has(storageKey)) {
        setPref(storageKey, localStorage.getItem(storageKey) ?? '');
      }
    }
  } catch (error) {
    console.warn('prefs not restored', error);
  }
}
