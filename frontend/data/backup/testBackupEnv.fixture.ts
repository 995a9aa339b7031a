// Test stand-in for the backups' surroundings: real files under a fresh temporary application data folder.
import { mkdtempSync } from 'node:fs';
import { access, copyFile, mkdir, readdir, rename, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { BackupEnv } from './backupEnv';

export interface TestBackupEnv extends BackupEnv {
  appData: string;
  clock: { now: number };
  /** What the folder picker answers next, and the titles it was opened with. */
  picker: { answer: string | null; titles: string[] };
}

export const tempFolder = (label: string) => mkdtempSync(join(tmpdir(), `tavlo ${label} ñ-`));

export function testBackupEnv(now: number): TestBackupEnv {
  const appData = tempFolder('datos');
  const clock = { now };
  const picker = { answer: null as string | null, titles: [] as string[] };
  return {
    appData,
    clock,
    picker,
    demo: false,
    now: () => clock.now,
    appDataPath: async (name) => join(appData, name),
    join: async (...paths) => join(...paths),
    exists: (path) =>
      access(path).then(
        () => true,
        () => false,
      ),
    mkdirAll: async (path) => void (await mkdir(path, { recursive: true })),
    readDir: async (path) =>
      (await readdir(path, { withFileTypes: true })).map((entry) => ({
        name: entry.name,
        isFile: entry.isFile(),
        isDirectory: entry.isDirectory(),
        isSymlink: entry.isSymbolicLink(),
      })),
    copyFile,
    rename,
    remove: (path) => rm(path),
    async pickFolder(title) {
      picker.titles.push(title);
      return picker.answer;
    },
  };
}
