// The file steps of a backup: whole copies of the database and the pictures, and the pruning of old copies.
import { getDb } from '../db/db';
import { migrateApiKey } from '../journal/migrateApiKey';
import type { BackupEnv } from './backupEnv';
import { ATTACHMENTS_FOLDER, namesBeyondNewest, partialName } from './backupNames';

/**
 * Writes `folder`/`name` through a partial file renamed into place once complete, so a failed write neither
 * leaves a truncated file under the real name nor loses the older file of that name.
 */
async function writeWhole(env: BackupEnv, folder: string, name: string, write: (partial: string) => Promise<unknown>) {
  const partial = await env.join(folder, partialName(name));
  if (await env.exists(partial)) await env.remove(partial);
  try {
    await write(partial);
    await env.rename(partial, await env.join(folder, name));
  } catch (error) {
    await env.remove(partial).catch(() => undefined);
    throw error;
  }
}

/** A consistent copy of the open database as `folder`/`name`, taken after the legacy API key has left it. */
export async function copyDatabase(env: BackupEnv, folder: string, name: string): Promise<void> {
  await migrateApiKey();
  const db = await getDb();
  // The path is a bound value: VACUUM INTO takes an expression, and no file name may change the statement.
  await writeWhole(env, folder, name, (partial) => db.execute('VACUUM INTO $1', [partial]));
}

/** Copies the program's pictures that `target` does not hold yet; resolves to how many were copied. */
export async function copyNewAttachments(env: BackupEnv, target: string): Promise<number> {
  const source = await env.appDataPath(ATTACHMENTS_FOLDER);
  // The journal creates the folder at its first load; before that there is simply nothing to copy.
  if (!(await env.exists(source))) return 0;
  const present = new Set((await env.readDir(target)).map((entry) => entry.name));
  let copied = 0;
  for (const entry of await env.readDir(source)) {
    if (!entry.isFile || present.has(entry.name)) continue;
    const from = await env.join(source, entry.name);
    await writeWhole(env, target, entry.name, (partial) => env.copyFile(from, partial));
    copied++;
  }
  return copied;
}

/** Deletes the files of `folder` that `isCopy` accepts, all but the last `keep` in plain character order. */
export async function pruneCopies(env: BackupEnv, folder: string, isCopy: (name: string) => boolean, keep: number) {
  const entries = await env.readDir(folder);
  const names = entries.filter((entry) => entry.isFile && isCopy(entry.name)).map((entry) => entry.name);
  for (const name of namesBeyondNewest(names, keep)) await env.remove(await env.join(folder, name));
}
