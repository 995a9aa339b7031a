import type { BackupEnv } from './backupEnv';
import { setBackupFolder } from './backupSettings';
import { hostBackupEnv } from './hostBackupEnv';

export const PICKER_TITLE = 'Carpeta para las copias de seguridad';

/**
 * Asks for the backup folder (the picker grants it with everything below it) and stores it; resolves to the
 * folder, or null when the picker was cancelled. The caller shows it and then copies at once with `runBackup`.
 */
export async function chooseBackupFolder(env: BackupEnv = hostBackupEnv): Promise<string | null> {
  const folder = await env.pickFolder(PICKER_TITLE);
  if (folder === null) return null;
  await setBackupFolder(folder);
  return folder;
}
