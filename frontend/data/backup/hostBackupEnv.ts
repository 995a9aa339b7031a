import { open } from '../../host/dialog';
import { copyFile, exists, mkdir, readDir, remove, rename } from '../../host/fs';
import { join, resolveDirectory } from '../../host/path';
import { isDemo } from '../db/db';
import type { BackupEnv } from './backupEnv';

/** The backups' surroundings in the app: the host's file, path and dialog services. */
export const hostBackupEnv: BackupEnv = {
  demo: isDemo,
  now: Date.now,
  appDataPath: (name) => resolveDirectory('AppData', name),
  join,
  exists,
  mkdirAll: (path) => mkdir(path, { recursive: true }),
  readDir,
  copyFile,
  rename,
  remove,
  async pickFolder(title) {
    const picked = await open({ directory: true, multiple: false, title });
    return Array.isArray(picked) ? (picked[0] ?? null) : picked;
  },
};
