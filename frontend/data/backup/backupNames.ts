// File names of the copies and which of them to keep.

/** Periodic copies kept in the chosen folder. */
export const backupKeep = 14;
/** Pre-update copies kept in the application data folder. */
export const preUpdateKeep = 3;
export const defaultDueHours = 12;

export const BACKUP_FOLDER = 'Tavlo Backup';
export const ATTACHMENTS_FOLDER = 'attachments';
export const PRE_UPDATE_FOLDER = 'backups';
export const PRE_UPDATE_PREFIX = 'tavlo-antes-de-';

const HOUR_MS = 3_600_000;
const DATED_NAME = /^tavlo-\d{4}-\d{2}-\d{2}\.db$/;

/** The periodic copy's name, by the UTC date of `nowMs`: one per UTC day. */
export const datedBackupName = (nowMs: number) => `tavlo-${new Date(nowMs).toISOString().slice(0, 10)}.db`;

export const isDatedBackupName = (name: string) => DATED_NAME.test(name);

/** Only characters that are safe in a file name on every system are kept from the version. */
export const preUpdateBackupName = (version: string) =>
  `${PRE_UPDATE_PREFIX}${version.replace(/[^A-Za-z0-9_.-]/g, '')}.db`;

/** A copy in the making; its name matches neither kind of copy, so a failed run leaves nothing under a copy's name. */
export const partialName = (name: string) => `.${name}.part`;

/** The names to delete so that the last `keep` in plain character order remain. */
export function namesBeyondNewest(names: string[], keep: number): string[] {
  const sorted = [...names].sort();
  return sorted.slice(0, Math.max(0, sorted.length - keep));
}

/** Whether a periodic copy is due: none made yet, or the last one `hours` or more ago. */
export const isBackupDue = (lastAt: number | null, nowMs: number, hours: number) =>
  !lastAt || nowMs - lastAt >= hours * HOUR_MS;
