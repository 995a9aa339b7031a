import { getDb } from './db';

export const UPSERT_SETTING =
  'INSERT INTO settings (key, value) VALUES ($1, $2) ON CONFLICT(key) DO UPDATE SET value = excluded.value';

/** The stored JSON value (a stored null stays null), or `fallback` when the key has no row. */
export async function getSetting<T>(key: string, fallback: T): Promise<T> {
  const rows = await (await getDb()).select<{ value: string }>('SELECT value FROM settings WHERE key = $1', [key]);
  const [row] = rows;
  return row ? (JSON.parse(row.value) as T) : fallback;
}

export async function setSetting(key: string, value: unknown): Promise<void> {
  await (await getDb()).execute(UPSERT_SETTING, [key, JSON.stringify(value)]);
}
