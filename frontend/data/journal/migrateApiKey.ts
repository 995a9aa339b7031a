import { getHost } from '../../host/host';
import { getDb } from '../db/db';

export const API_KEY_SECRET = 'anthropic-api-key';

/**
 * Moves a legacy API key from the settings table into the credential store, then erases it so that its text
 * is overwritten in the database file and the write-ahead log. When the credential store refuses it, the row
 * stays for the next run.
 */
export async function migrateApiKey(): Promise<void> {
  const db = await getDb();
  const rows = await db.select<{ value: string }>("SELECT value FROM settings WHERE key = 'ai.apiKey'");
  if (rows.length === 0) return;
  const key = parseStored(rows[0].value);
  if (key != null && key !== '') await getHost().commands.secretSet(API_KEY_SECRET, String(key));
  // One call, so the pragma applies on the connection that runs the delete.
  await db.execute("PRAGMA secure_delete = ON; DELETE FROM settings WHERE key = 'ai.apiKey'");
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
