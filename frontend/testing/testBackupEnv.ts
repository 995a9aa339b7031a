// The backups' surroundings in tests: the app's own (hostBackupEnv) over the Node host in place, with a clock and a
// folder picker that the test steers.
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { nodeHost } from './testHost';
import type { BackupEnv } from '../data/backup/backupEnv';
import { hostBackupEnv } from '../data/backup/hostBackupEnv';

export interface TestBackupEnv extends BackupEnv {
  appData: string;
  clock: { now: number };
  /** What the folder picker answers next, and the titles it was opened with. */
  picker: { answer: string | null; titles: string[] };
}

export const tempFolder = (label: string) => mkdtempSync(join(tmpdir(), `tavlo ${label} ñ-`));

/** Needs a Node host in place (openNodeDb). */
export function testBackupEnv(now: number): TestBackupEnv {
  const host = nodeHost();
  const clock = { now };
  const picker = { answer: null as string | null, titles: [] as string[] };
  host.dialog.open = async (options) => {
    picker.titles.push(options?.title ?? '');
    return picker.answer;
  };
  return { ...hostBackupEnv, demo: false, now: () => clock.now, appData: host.folders.AppData, clock, picker };
}
