import Database from 'better-sqlite3';
import { existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { beforeEach, describe, expect, it } from 'vitest';
import type { Db } from '../db/db';
import { openNodeDb, type NodeHost } from '../../testing/testHost';
import { NO_FOLDER_MESSAGE, backupBeforeUpdate, backupIfDue, runBackup } from './backup';
import { loadBackupSettings, setBackupFolder } from './backupSettings';
import { PICKER_TITLE, chooseBackupFolder } from './chooseBackupFolder';
import { tempFolder, testBackupEnv, type TestBackupEnv } from '../../testing/testBackupEnv';

const secrets = { stored: new Map<string, string>(), refuse: false };
/** The credential store of the Node host in place, refusing every secret while `secrets.refuse`. */
function watchSecrets(host: NodeHost) {
  host.commands.secretSet = async (name, value) => {
    if (secrets.refuse) throw 'Element not found. (0x80070490)';
    secrets.stored.set(name, value ?? '');
  };
}

const HOUR = 3_600_000;
// 00:30 on 10 March in Madrid, still the 9th in UTC.
const START = Date.UTC(2024, 2, 9, 23, 30);

let db: Db;
let env: TestBackupEnv;
let chosen: string;
let target: string;
beforeEach(async () => {
  let host: NodeHost;
  ({ db, host } = await openNodeDb());
  watchSecrets(host);
  env = testBackupEnv(START);
  chosen = tempFolder('nube');
  target = join(chosen, 'Tavlo Backup');
  secrets.stored.clear();
  secrets.refuse = false;
});

const addTag = (name: string) => db.execute("INSERT INTO tags (name, color) VALUES ($1, 'blue')", [name]);
const files = (folder: string) => (existsSync(folder) ? readdirSync(folder).sort() : []);
const addPictures = (...names: string[]) => {
  mkdirSync(join(env.appData, 'attachments'), { recursive: true });
  for (const name of names) writeFileSync(join(env.appData, 'attachments', name), name);
};

/** The rows of a copy, read straight from its file. */
function readCopy<T>(path: string, query: string): T[] {
  const copy = new Database(path, { readonly: true });
  try {
    return copy.prepare(query).all() as T[];
  } finally {
    copy.close();
  }
}
const tagsIn = (path: string) =>
  readCopy<{ name: string }>(path, 'SELECT name FROM tags ORDER BY name').map((row) => row.name);

describe('runBackup', () => {
  it('copies the database under the UTC date and the pictures, and records the time', async () => {
    await addTag('fomo');
    addPictures('a.png', 'b.jpg');
    mkdirSync(join(env.appData, 'attachments', 'nested'));
    await setBackupFolder(chosen);

    expect(await runBackup(env)).toBe(2);

    expect(files(target)).toEqual(['attachments', 'tavlo-2024-03-09.db']);
    expect(tagsIn(join(target, 'tavlo-2024-03-09.db'))).toEqual(['fomo']);
    expect(files(join(target, 'attachments'))).toEqual(['a.png', 'b.jpg']);
    expect(readFileSync(join(target, 'attachments', 'b.jpg'), 'utf8')).toBe('b.jpg');
    expect(await loadBackupSettings()).toEqual({ folder: chosen, lastAt: START });
  });

  it('keeps one copy per UTC day, the later one replacing the earlier', async () => {
    await setBackupFolder(chosen);
    await runBackup(env);
    await addTag('late');
    env.clock.now = START + 20 * 60_000;
    await runBackup(env);
    expect(files(target)).toEqual(['attachments', 'tavlo-2024-03-09.db']);
    expect(tagsIn(join(target, 'tavlo-2024-03-09.db'))).toEqual(['late']);

    env.clock.now = START + HOUR;
    await runBackup(env);
    expect(files(target)).toEqual(['attachments', 'tavlo-2024-03-09.db', 'tavlo-2024-03-10.db']);
  });

  it('keeps the 14 newest dated copies and leaves every other file alone', async () => {
    mkdirSync(target, { recursive: true });
    const old = Array.from({ length: 15 }, (_, day) => `tavlo-2024-02-${String(day + 1).padStart(2, '0')}.db`);
    const others = ['tavlo-2024-01-01 (conflicto).db', 'tavlo-2024-01-02.db.bak', 'leeme.txt'];
    for (const name of [...old, ...others]) writeFileSync(join(target, name), 'x');
    mkdirSync(join(target, 'tavlo-2023-12-31.db'));
    await setBackupFolder(chosen);

    await runBackup(env);

    const dated = files(target).filter((name) => /^tavlo-\d{4}-\d{2}-\d{2}\.db$/.test(name));
    expect(dated).toEqual(['tavlo-2023-12-31.db', ...old.slice(2), 'tavlo-2024-03-09.db']);
    expect(files(target)).toEqual(expect.arrayContaining(others));
  });

  it('adds new pictures to the copy and never removes one', async () => {
    addPictures('a.png', 'b.png');
    await setBackupFolder(chosen);
    await runBackup(env);
    rmSync(join(env.appData, 'attachments', 'a.png'));
    addPictures('c.webp');

    expect(await runBackup(env)).toBe(1);
    expect(await runBackup(env)).toBe(0);
    expect(files(join(target, 'attachments'))).toEqual(['a.png', 'b.png', 'c.webp']);
  });

  it('copies the database when the journal has no picture folder yet', async () => {
    await setBackupFolder(chosen);
    expect(await runBackup(env)).toBe(0);
    expect(files(target)).toEqual(['attachments', 'tavlo-2024-03-09.db']);
  });

  it('moves a legacy API key to the credential store before the copy, and copies nothing while it cannot', async () => {
    await db.execute("INSERT INTO settings (key, value) VALUES ('ai.apiKey', '\"sk-secreta\"')");
    await setBackupFolder(chosen);
    secrets.refuse = true;
    await expect(runBackup(env)).rejects.toBe('Element not found. (0x80070490)');
    expect(files(target)).toEqual(['attachments']);

    secrets.refuse = false;
    await runBackup(env);
    expect(secrets.stored.get('anthropic-api-key')).toBe('sk-secreta');
    const path = join(target, 'tavlo-2024-03-09.db');
    expect(readCopy(path, "SELECT value FROM settings WHERE key = 'ai.apiKey'")).toEqual([]);
    expect(readFileSync(path).includes('sk-secreta')).toBe(false);
  });
});

describe('a failed backup', () => {
  const diskFull = 'No space left on device (os error 28)';
  const fail = async () => {
    throw diskFull;
  };

  it('without a folder fails with its message and writes nothing', async () => {
    await expect(runBackup(env)).rejects.toThrow(NO_FOLDER_MESSAGE);
    expect(await loadBackupSettings()).toEqual({ folder: null, lastAt: null });
  });

  it('reports the file service error and keeps the time of the last copy', async () => {
    const blocker = join(chosen, 'un-fichero');
    writeFileSync(blocker, 'x');
    await setBackupFolder(join(blocker, 'dentro'));
    await expect(runBackup(env)).rejects.toMatch('Not a directory (os error 20)');
    expect(await loadBackupSettings()).toMatchObject({ lastAt: null });
  });

  it('keeps the earlier copy of the day whole when the new one cannot be finished', async () => {
    await addTag('first');
    await setBackupFolder(chosen);
    await runBackup(env);
    await addTag('second');
    env.clock.now = START + HOUR / 2;

    await expect(runBackup({ ...env, rename: fail })).rejects.toBe(diskFull);

    expect(files(target)).toEqual(['attachments', 'tavlo-2024-03-09.db']);
    expect(tagsIn(join(target, 'tavlo-2024-03-09.db'))).toEqual(['first']);
    expect(await loadBackupSettings()).toMatchObject({ lastAt: START });
  });

  it('keeps the database copy, leaves no broken picture and tries the pictures again next time', async () => {
    addPictures('a.png');
    await setBackupFolder(chosen);
    await expect(runBackup({ ...env, copyFile: fail })).rejects.toBe(diskFull);
    expect(files(target)).toEqual(['attachments', 'tavlo-2024-03-09.db']);
    expect(files(join(target, 'attachments'))).toEqual([]);
    expect(await loadBackupSettings()).toMatchObject({ lastAt: null });

    expect(await runBackup(env)).toBe(1);
  });
});

describe('backupIfDue', () => {
  it.each([
    { case: 'never copied', lastAt: null, hours: undefined, runs: true },
    { case: 'a stored 0', lastAt: 0, hours: undefined, runs: true },
    { case: 'just under 12 hours ago', lastAt: START - 12 * HOUR + 1, hours: undefined, runs: false },
    { case: 'exactly 12 hours ago', lastAt: START - 12 * HOUR, hours: undefined, runs: true },
    { case: '2 hours ago with a 1-hour interval', lastAt: START - 2 * HOUR, hours: 1, runs: true },
    { case: '2 hours ago with a 3-hour interval', lastAt: START - 2 * HOUR, hours: 3, runs: false },
  ])('with the last copy $case, copies: $runs', async ({ lastAt, hours, runs }) => {
    await setBackupFolder(chosen);
    if (lastAt !== null)
      await db.execute("INSERT INTO settings (key, value) VALUES ('backup.lastAt', $1)", [`${lastAt}`]);
    await backupIfDue(hours, env);
    expect(existsSync(join(target, 'tavlo-2024-03-09.db'))).toBe(runs);
    expect((await loadBackupSettings()).lastAt).toBe(runs ? START : lastAt);
  });

  it('does nothing without a folder, and nothing in demo mode', async () => {
    await backupIfDue(undefined, env);
    expect(await loadBackupSettings()).toEqual({ folder: null, lastAt: null });

    await setBackupFolder(chosen);
    await backupIfDue(undefined, { ...env, demo: true });
    expect(files(chosen)).toEqual([]);
    expect((await loadBackupSettings()).lastAt).toBeNull();
  });
});

describe('backupBeforeUpdate', () => {
  const backups = () => join(env.appData, 'backups');

  it('copies under the cleaned version, keeps the last 3 names in character order, then copies to the folder', async () => {
    mkdirSync(backups());
    for (const version of ['0.8.0', '0.9.0', '0.10.0']) {
      writeFileSync(join(backups(), `tavlo-antes-de-${version}.db`), 'x');
    }
    writeFileSync(join(backups(), 'otro.db'), 'x');
    await addTag('fomo');
    await setBackupFolder(chosen);

    await backupBeforeUpdate('1.2.0-beta+5', env);

    expect(files(backups())).toEqual([
      'otro.db',
      'tavlo-antes-de-0.8.0.db',
      'tavlo-antes-de-0.9.0.db',
      'tavlo-antes-de-1.2.0-beta5.db',
    ]);
    expect(tagsIn(join(backups(), 'tavlo-antes-de-1.2.0-beta5.db'))).toEqual(['fomo']);
    expect(files(target)).toContain('tavlo-2024-03-09.db');
  });

  it('replaces an earlier copy of the same version and makes no periodic copy without a folder', async () => {
    await backupBeforeUpdate('1.0.0', env);
    await addTag('later');
    await backupBeforeUpdate('1.0.0', env);
    expect(files(backups())).toEqual(['tavlo-antes-de-1.0.0.db']);
    expect(tagsIn(join(backups(), 'tavlo-antes-de-1.0.0.db'))).toEqual(['later']);
    expect(await loadBackupSettings()).toEqual({ folder: null, lastAt: null });
  });

  it('fails when its periodic copy fails, keeping the pre-update copy', async () => {
    const blocker = join(chosen, 'un-fichero');
    writeFileSync(blocker, 'x');
    await setBackupFolder(join(blocker, 'dentro'));
    await expect(backupBeforeUpdate('1.0.0', env)).rejects.toMatch('Not a directory (os error 20)');
    expect(files(backups())).toEqual(['tavlo-antes-de-1.0.0.db']);
  });

  it('copies nothing in demo mode', async () => {
    await setBackupFolder(chosen);
    await backupBeforeUpdate('1.0.0', { ...env, demo: true });
    expect(existsSync(backups())).toBe(false);
    expect(files(chosen)).toEqual([]);
  });
});

describe('chooseBackupFolder', () => {
  it('stores the picked folder and leaves everything as it was when the picker is cancelled', async () => {
    expect(await chooseBackupFolder(env)).toBeNull();
    expect(await loadBackupSettings()).toEqual({ folder: null, lastAt: null });

    env.picker.answer = chosen;
    expect(await chooseBackupFolder(env)).toBe(chosen);
    expect(await loadBackupSettings()).toEqual({ folder: chosen, lastAt: null });
    expect(env.picker.titles).toEqual([PICKER_TITLE, PICKER_TITLE]);
  });
});
