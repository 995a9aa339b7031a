import { getHost } from '../../host/host';
import { getDb } from '../db/db';
import { settingKeys } from '../db/keys';

export const API_KEY_SECRET = 'anthropic-api-key';
const API_KEY_SETTING = settingKeys.aiApiKey.key;

/**
 * Moves a legacy API key from the settings table into the credential store, then erases it so that its text
 * is overwritten in the database file and the write-ahead log. When the credential store refuses it, the row
 * stays for the next run.
 */
export async function migrateApiKey(): Promise<void> {
  const db = await getDb();
  const [row] = await db.select<{ value: string }>('SELECT value FROM settings WHERE key = $1', [API_KEY_SETTING]);
  if (!row) return;
  const key = parseStored(row.value);
  if (key != null && key !== '') await getHost().commands.secretSet(API_KEY_SECRET, String(key));
  // One call, so the pragma applies on the connection that runs the delete; a call of two statements takes no
  // bound values, and the key is the program's own constant.
  await db.execute(`PRAGMA secure_delete = ON; DELETE FROM settings WHERE key = '${API_KEY_SETTING}'`);
  await db.execute('VACUUM').catch(() => undefined);
  await db.execute('PRAGMA wal_checkpoint(TRUNCATE)').catch(() => undefined);
}

// The parser's own error quotes the text, which here is the key itself.
function parseStored(text: string): unknown {
  try {
    return JSON.parse(text);
  } catch {
    throw new Error('the stored API key is not JSON');
  }
}
