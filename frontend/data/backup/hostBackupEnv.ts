import { getHost } from '../../host/host';
import { isDemo } from '../db/db';
import type { BackupEnv } from './backupEnv';

/** The backups' surroundings in the app: the host's file, path and dialog services. */
export const hostBackupEnv: BackupEnv = {
  demo: isDemo,
  now: Date.now,
  appDataPath: (name) => getHost().path.resolveDirectory('AppData', name),
  join: (...paths) => getHost().path.join(...paths),
  exists: (path) => getHost().fs.exists(path),
  mkdirAll: (path) => getHost().fs.mkdir(path, { recursive: true }),
  readDir: (path) => getHost().fs.readDir(path),
  copyFile: (from, to) => getHost().fs.copyFile(from, to),
  rename: (from, to) => getHost().fs.rename(from, to),
  remove: (path) => getHost().fs.remove(path),
  async pickFolder(title) {
    const picked = await getHost().dialog.open({ directory: true, multiple: false, title });
    return Array.isArray(picked) ? (picked[0] ?? null) : picked;
  },
};
