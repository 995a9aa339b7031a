// Copies of the journal: periodic ones into the folder the user chose, and one before every update.
import type { BackupEnv } from './backupEnv';
import { copyDatabase, copyNewAttachments, pruneCopies } from './backupFiles';
import {
  ATTACHMENTS_FOLDER,
  BACKUP_FOLDER,
  PRE_UPDATE_FOLDER,
  PRE_UPDATE_PREFIX,
  backupKeep,
  datedBackupName,
  defaultDueHours,
  isBackupDue,
  isDatedBackupName,
  preUpdateBackupName,
  preUpdateKeep,
} from './backupNames';
import { loadBackupSettings, setBackupLastAt } from './backupSettings';
import { hostBackupEnv } from './hostBackupEnv';

export const NO_FOLDER_MESSAGE = 'No hay carpeta de copia configurada';

/**
 * One periodic copy now: the database under today's UTC date, the pictures not copied before, then the oldest
 * dated copies beyond the newest 14. Resolves to the number of pictures copied. On failure the time of the last
 * copy stays as it was, so the next check tries again.
 */
export async function runBackup(env: BackupEnv = hostBackupEnv): Promise<number> {
  const { folder } = await loadBackupSettings();
  if (!folder) throw new Error(NO_FOLDER_MESSAGE);
  const target = await env.join(folder, BACKUP_FOLDER);
  const attachments = await env.join(target, ATTACHMENTS_FOLDER);
  await env.mkdirAll(attachments);
  await copyDatabase(env, target, datedBackupName(env.now()));
  const copied = await copyNewAttachments(env, attachments);
  await pruneCopies(env, target, isDatedBackupName, backupKeep);
  await setBackupLastAt(env.now());
  return copied;
}

/** The periodic copy when a folder is set and none was made in the last `hours`; never in demo mode. */
export async function backupIfDue(hours = defaultDueHours, env: BackupEnv = hostBackupEnv): Promise<void> {
  if (env.demo) return;
  const { folder, lastAt } = await loadBackupSettings();
  if (folder && isBackupDue(lastAt, env.now(), hours)) await runBackup(env);
}

/** A copy of the database before updating from `version`, then the periodic copy when a folder is set. */
export async function backupBeforeUpdate(version: string, env: BackupEnv = hostBackupEnv): Promise<void> {
  if (env.demo) return;
  const folder = await env.appDataPath(PRE_UPDATE_FOLDER);
  await env.mkdirAll(folder);
  await copyDatabase(env, folder, preUpdateBackupName(version));
  await pruneCopies(env, folder, (name) => name.startsWith(PRE_UPDATE_PREFIX), preUpdateKeep);
  if ((await loadBackupSettings()).folder) await runBackup(env);
}
