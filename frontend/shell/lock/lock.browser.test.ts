import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { servedSuite } from '../../testing/browserSuite';
import { openDb } from '../../data/db/db';
import { UPSERT_SETTING } from '../../data/db/settings';
import { createFakeHost, type FakeHost } from '../../testing/fakeHost';
import { FAKE_FOLDERS } from '../../testing/fakeHostFiles';
import { defaultLockConfig, type LockConfig } from './lockConfig';
import { makeLockCode, makeRecoveryHash } from './lockCrypto';

const app = servedSuite();

async function lockedHost(code: string, extra: Partial<LockConfig> = {}): Promise<FakeHost> {
  const host = createFakeHost();
  const config: LockConfig = {
    ...defaultLockConfig,
    code: await makeLockCode(code),
    recovery: await makeRecoveryHash('ABCD-EFGH-JKMN-PQ23'),
    ...extra,
  };
  await (await openDb(host.sql, 'sqlite:tavlo.db')).execute(UPSERT_SETTING, ['lock.config', JSON.stringify(config)]);
  return host;
}

const open = (host: FakeHost) => app.open({ host, width: 1280, height: 800, until: 'lock-screen' });

const storedConfig = async (host: FakeHost) => {
  const rows = await (
    await openDb(host.sql, 'sqlite:tavlo.db')
  ).select<{ value: string }>("SELECT value FROM settings WHERE key = 'lock.config'");
  return JSON.parse(rows[0]!.value) as LockConfig;
};

describe('the app lock in the built app', () => {
  it('asks for the PIN in digit cells before anything else exists, and opens on the right one', async () => {
    const host = await lockedHost('2468');
    const page = await open(host);
    expect(await page.getByText('Introduce tu PIN').count()).toBe(1);
    expect(await page.getByLabel('PIN').count()).toBe(4);
    expect(await page.getByTestId('app-shell').count()).toBe(0);
    await page.screenshot({ path: join(tmpdir(), 'lock-screen.png') });

    await page.keyboard.type('1357');
    await page.getByText('Código incorrecto').waitFor();
    await page.screenshot({ path: join(tmpdir(), 'lock-wrong.png') });
    await page.keyboard.type('2468');
    await page.getByTestId('app-shell').waitFor();
    expect(await page.getByTestId('lock-screen').count()).toBe(0);
    await page.context().close();
  });

  it('removes the lock through the reset file with a second .txt, keeping the idle time', async () => {
    const host = await lockedHost('contraseña', { idleMinutes: 15 });
    const resetFile = `${FAKE_FOLDERS.AppData}/restablecer-acceso.txt.txt`;
    host.files.write(resetFile, '');
    const page = await open(host);
    expect(await page.getByPlaceholder('Contraseña').count()).toBe(1);
    // The frameless window keeps its drag strip and buttons while locked.
    await page.getByTestId('titlebar-drag').waitFor();
    await page.getByLabel('Cerrar').click();
    await expect.poll(() => host.calls.some((call) => call.cmd === 'plugin:window|close')).toBe(true);

    await page.getByText('¿Has olvidado el código?').click();
    await page.getByText('No tengo nada de esto').click();
    await page.getByRole('button', { name: 'Abrir la carpeta' }).click();
    await page.screenshot({ path: join(tmpdir(), 'lock-recovery.png') });
    await page.getByRole('button', { name: 'Comprobar' }).click();

    await page.getByTestId('app-shell').waitFor();
    await page.getByText('Bloqueo desactivado').waitFor();
    expect(host.files.exists(resetFile)).toBe(false);
    expect(host.calls.map((call) => call.cmd)).toContain('open_data_folder');
    expect(await storedConfig(host)).toEqual({ ...defaultLockConfig, idleMinutes: 15 });
    await page.context().close();
  });
});
