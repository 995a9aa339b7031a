// Entering and leaving demo mode. The user's preferences are parked in local storage meanwhile, so the demo's own
// preferences never mix with them; both ways end with a reload, since the demo flag is read once per page.
import { DEMO_FLAG_KEY, DEMO_PARKED_PREFS_KEY, PREF_PREFIX } from '../../data/db/keys';
import { prefWritesSettled } from '../../data/db/prefs';

export type PrefStorage = Pick<Storage, 'length' | 'key' | 'getItem' | 'setItem' | 'removeItem'>;

export function listPrefKeys(storage: PrefStorage): string[] {
  const keys: string[] = [];
  for (let index = 0; index < storage.length; index++) {
    const key = storage.key(index);
    if (key?.startsWith(PREF_PREFIX)) keys.push(key);
  }
  return keys;
}

/** Parks every preference under DEMO_PARKED_PREFS_KEY, removes them and raises the demo flag. */
export function parkRealPrefs(storage: PrefStorage): void {
  const keys = listPrefKeys(storage);
  const parked = Object.fromEntries(keys.map((key) => [key, storage.getItem(key)]));
  storage.setItem(DEMO_PARKED_PREFS_KEY, JSON.stringify(parked));
  for (const key of keys) storage.removeItem(key);
  storage.setItem(DEMO_FLAG_KEY, '1');
}

function readParked(text: string | null): Array<[string, string]> {
  if (text === null) return [];
  try {
    const parked: unknown = JSON.parse(text);
    if (typeof parked !== 'object' || parked === null) return [];
    return Object.entries(parked).filter((entry): entry is [string, string] => typeof entry[1] === 'string');
  } catch {
    return [];
  }
}

/**
 * Drops the demo's preferences, puts the parked ones back and clears both markers. Damaged parked text is
 * dropped: the real database's copy of the preferences comes back at the next start anyway.
 */
export function restoreRealPrefs(storage: PrefStorage): void {
  for (const key of listPrefKeys(storage)) storage.removeItem(key);
  for (const [key, text] of readParked(storage.getItem(DEMO_PARKED_PREFS_KEY))) storage.setItem(key, text);
  storage.removeItem(DEMO_PARKED_PREFS_KEY);
  storage.removeItem(DEMO_FLAG_KEY);
}

/** Reloads once every preference written so far has reached the database it belongs to. */
export async function reloadPage(): Promise<void> {
  await prefWritesSettled();
  location.reload();
}

export async function enterDemo(): Promise<void> {
  parkRealPrefs(localStorage);
  await reloadPage();
}

export async function leaveDemo(): Promise<void> {
  restoreRealPrefs(localStorage);
  await reloadPage();
}
