// @vitest-environment jsdom
import { MantineProvider } from '@mantine/core';
import { act, cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import Database from 'better-sqlite3';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, truncateSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { migrations } from '../../data/db/migrations';
import { setSetting } from '../../data/db/settings';
import { getDb } from '../../data/db/db';
import { stubMediaQueries } from '../../testing/jsdomLayout';
import { nodeHost, installNodeHost, type NodeHost } from '../../testing/testHost';
import { LockGate } from './LockGate';
import {
  defaultLockConfig,
  loadLockConfig,
  LOCK_CHANGED_EVENT,
  readLockConfigEarly,
  type EarlyLockConfig,
  type LockConfig,
} from './lockConfig';
import { deriveHash, normalizeRecoveryCode, toBase64, type RecoveryHash } from './lockCrypto';

// The desktop program's host on Node: Windows Hello answers as set here, and the commands asked for are noted.
const host = { helloAvailable: false, helloConfirms: false, calls: [] as string[] };
stubMediaQueries(true);

function desktopOnNode(appData?: string): NodeHost {
  const node = installNodeHost({ appData, desktop: true });
  const noted =
    <T,>(command: string, answer: () => T) =>
    async () => (host.calls.push(command), answer());
  node.commands.helloAvailable = noted('hello_available', () => host.helloAvailable);
  node.commands.helloVerify = noted('hello_verify', () => host.helloConfirms);
  node.commands.openDataFolder = noted('open_data_folder', () => undefined);
  return node;
}
const dataFiles = () => readdirSync(nodeHost().folders.AppData).filter((name) => name.startsWith('restablecer'));

// Few iterations keep the tests quick; verification always uses the stored count.
async function hashOf(secret: string): Promise<RecoveryHash> {
  const salt = crypto.getRandomValues(new Uint8Array(16));
  return { salt: toBase64(salt), hash: await deriveHash(secret, salt, 1000), iterations: 1000 };
}

async function storeLock(password: string, extra: Partial<LockConfig> = {}) {
  const config: LockConfig = {
    ...defaultLockConfig,
    code: { ...(await hashOf(password)), numeric: false, length: password.length },
    recovery: await hashOf(normalizeRecoveryCode('ABCD-EFGH-JKMN-PQ23')),
    ...extra,
  };
  await setSetting('lock.config', config);
}

const renderGate = (early?: EarlyLockConfig) =>
  render(
    <MantineProvider defaultColorScheme="dark">
      <LockGate early={early}>
        <p>la aplicación</p>
      </LockGate>
    </MantineProvider>,
  );

const appShown = () => screen.queryByText('la aplicación') !== null;
const passwordField = () => screen.findByPlaceholderText('Contraseña');

/** Types and submits, then waits until the check is over. */
async function typePassword(text: string) {
  fireEvent.change(await passwordField(), { target: { value: text } });
  fireEvent.keyDown(await passwordField(), { key: 'Enter' });
  const enter = screen.getByText('Entrar').closest('button')!;
  await waitFor(() => expect(enter.isConnected && enter.hasAttribute('data-loading')).toBe(false));
}

beforeEach(async () => {
  Object.assign(host, { helloAvailable: false, helloConfirms: false, calls: [] });
  desktopOnNode();
  await getDb();
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe('LockGate', () => {
  it('shows the content at once when no code is set', async () => {
    renderGate();
    await waitFor(() => expect(appShown()).toBe(true));
  });

  it('builds nothing inside while locked and opens on the right password only', async () => {
    await storeLock('secreto1');
    renderGate();
    expect(screen.getByTestId('lock-loading')).toBeTruthy();
    expect(await screen.findByText('Introduce tu contraseña')).toBeTruthy();
    expect(appShown()).toBe(false);

    await typePassword('secreto2');
    expect(await screen.findByText('Código incorrecto')).toBeTruthy();
    expect((await passwordField()).getAttribute('value')).toBe('');
    await typePassword('secreto1');
    await waitFor(() => expect(appShown()).toBe(true));
  });

  it('blocks both entries after the third wrong attempt, counting a wrong recovery code', async () => {
    await storeLock('secreto1');
    renderGate();
    await typePassword('uno');
    await typePassword('dos');
    expect(screen.queryByTestId('lock-blocked')).toBeNull();
    fireEvent.click(screen.getByText('¿Has olvidado el código?'));
    const recovery = screen.getByPlaceholderText('XXXX-XXXX-XXXX-XXXX');
    fireEvent.change(recovery, { target: { value: 'AAAA-BBBB-CCCC-DDDD' } });
    fireEvent.keyDown(recovery, { key: 'Enter' });

    expect((await screen.findByTestId('lock-blocked')).textContent).toBe('Demasiados intentos. Espera 10 s.');
    expect(screen.getByText('Código de recuperación incorrecto')).toBeTruthy();
    expect((recovery as HTMLInputElement).value).toBe('AAAA-BBBB-CCCC-DDDD');
    expect((await passwordField()).hasAttribute('disabled')).toBe(true);
    expect(recovery.hasAttribute('disabled')).toBe(true);
  });

  it('removes the lock with the recovery code typed loosely, keeping only the idle time', async () => {
    await storeLock('secreto1', { hello: true, idleMinutes: 30 });
    renderGate();
    fireEvent.click(await screen.findByText('¿Has olvidado el código?'));
    const recovery = screen.getByPlaceholderText('XXXX-XXXX-XXXX-XXXX');
    fireEvent.change(recovery, { target: { value: 'abcd efgh jkmn pq23' } });
    fireEvent.click(screen.getByText('Entrar con el código de recuperación'));

    await waitFor(() => expect(appShown()).toBe(true));
    expect(await loadLockConfig()).toEqual({ ...defaultLockConfig, idleMinutes: 30 });
  });

  it('removes the lock through the reset file, with or without a second .txt, and deletes it', async () => {
    await storeLock('secreto1');
    renderGate();
    fireEvent.click(await screen.findByText('¿Has olvidado el código?'));
    fireEvent.click(screen.getByText('No tengo nada de esto'));
    fireEvent.click(screen.getByText('Comprobar'));
    expect(await screen.findByText('No encuentro "restablecer-acceso.txt" en la carpeta de datos.')).toBeTruthy();

    writeFileSync(join(nodeHost().folders.AppData, 'restablecer-acceso.txt.txt'), '');
    fireEvent.click(screen.getByText('Comprobar'));
    await waitFor(() => expect(appShown()).toBe(true));
    expect(dataFiles()).toEqual([]);
    expect((await loadLockConfig()).code).toBeNull();
  });

  it('unlocks at once when Windows Hello is set and confirms, leaving the lock set', async () => {
    Object.assign(host, { helloAvailable: true, helloConfirms: true });
    await storeLock('secreto1', { hello: true });
    renderGate();
    await waitFor(() => expect(appShown()).toBe(true));
    expect(host.calls).toContain('hello_verify');
    expect((await loadLockConfig()).code).not.toBeNull();
  });

  it('stays open when a code is switched on, then locks after the idle time without input', async () => {
    renderGate();
    await waitFor(() => expect(appShown()).toBe(true));
    await storeLock('secreto1', { idleMinutes: 5 });
    vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval', 'Date'] });
    window.dispatchEvent(new Event(LOCK_CHANGED_EVENT));
    await act(async () => {
      await new Promise((resolve) => setTimeout(resolve, 50));
    });
    expect(appShown()).toBe(true);

    await act(async () => {
      vi.advanceTimersByTime(4 * 60_000);
      fireEvent.keyDown(window, { key: 'a' });
      vi.advanceTimersByTime(5 * 60_000);
    });
    expect(appShown()).toBe(true);
    await act(async () => {
      vi.advanceTimersByTime(60_000);
    });
    expect(appShown()).toBe(false);
    expect(screen.getByText('Introduce tu contraseña')).toBeTruthy();
  });
});

describe('LockGate with the read started before it mounts', () => {
  /** The early read, with its answer in when `answered`. */
  async function earlyRead(answered: boolean) {
    const early = readLockConfigEarly();
    if (answered) await waitFor(() => expect(early.answer).not.toBeNull());
    return early;
  }

  it.each([
    { case: 'answered, no code', code: false, answered: true, loader: false },
    { case: 'answered, a code', code: true, answered: true, loader: false },
    { case: 'still pending, no code', code: false, answered: false, loader: true },
    { case: 'still pending, a code', code: true, answered: false, loader: true },
  ])('decides from it: $case', async ({ code, answered, loader }) => {
    if (code) await storeLock('secreto1');
    renderGate(await earlyRead(answered));
    expect(screen.queryByTestId('lock-loading') !== null).toBe(loader);
    if (code) expect(await screen.findByText('Introduce tu contraseña')).toBeTruthy();
    await waitFor(() => expect(appShown()).toBe(!code));
  });

  it('shows the journal failure when the early read fails', async () => {
    const dir = mkdtempSync(join(tmpdir(), 'tavlo-broken-'));
    mkdirSync(join(dir, 'tavlo.db'));
    desktopOnNode(dir);
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    renderGate(readLockConfigEarly());
    expect(await screen.findByTestId('journal-failure')).toBeTruthy();
    expect(appShown()).toBe(false);
  });
});

// The journal as a user may find it after a crash, a bad copy or an older program's mistake.
const journalFaults: [string, (file: string) => void, string][] = [
  [
    'random bytes',
    (file) =>
      writeFileSync(
        file,
        Uint8Array.from({ length: 8192 }, (_, i) => (i * 7919) % 251),
      ),
    'file is not a database',
  ],
  [
    'a truncated file',
    (file) => {
      const db = new Database(file);
      db.exec("CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('día de operativa')");
      db.close();
      truncateSync(file, 100);
    },
    'database disk image is malformed',
  ],
  ['a folder in its place', (file) => mkdirSync(file), 'unable to open database file'],
  [
    'a migration that fails',
    (file) => {
      const db = new Database(file);
      db.exec(migrations.slice(0, 6).join(';\n'));
      db.exec('PRAGMA user_version = 6; ALTER TABLE tags ADD COLUMN kind TEXT');
      db.close();
    },
    'duplicate column name: kind',
  ],
];

const snapshot = (file: string) => {
  try {
    return readFileSync(file);
  } catch {
    return readdirSync(file);
  }
};

describe('an unreadable journal', () => {
  it.each(journalFaults)(
    'names the file and the error for %s, leaves it alone and opens the data folder',
    async (_, make, error) => {
      const dir = mkdtempSync(join(tmpdir(), 'tavlo-broken-'));
      const file = join(dir, 'tavlo.db');
      make(file);
      const before = snapshot(file);
      desktopOnNode(dir);
      vi.spyOn(console, 'error').mockImplementation(() => undefined);

      renderGate();
      const message = await screen.findByTestId('journal-failure');
      expect(message.textContent).toContain('No se puede abrir el diario');
      expect(message.textContent).toContain('"tavlo.db"');
      expect(screen.getByTestId('journal-failure-error').textContent).toContain(error);
      expect(appShown()).toBe(false);
      expect(screen.queryByTestId('lock-loading')).toBeNull();

      fireEvent.click(screen.getByText('Abrir la carpeta de datos'));
      await waitFor(() => expect(host.calls).toContain('open_data_folder'));
      expect(snapshot(file)).toEqual(before);
    },
  );
});
