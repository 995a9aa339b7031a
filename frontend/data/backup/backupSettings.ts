import { settingKeys } from '../db/keys';
import { getSetting, setSetting } from '../db/settings';

export interface BackupSettings {
  folder: string | null;
  lastAt: number | null;
}

const { backupFolder, backupLastAt } = settingKeys;

export async function loadBackupSettings(): Promise<BackupSettings> {
  return {
    folder: await getSetting(backupFolder.key, backupFolder.fallback),
    lastAt: await getSetting(backupLastAt.key, backupLastAt.fallback),
  };
}

export const setBackupFolder = (path: string) => setSetting(backupFolder.key, path);

export const setBackupLastAt = (epochMs: number) => setSetting(backupLastAt.key, epochMs);
