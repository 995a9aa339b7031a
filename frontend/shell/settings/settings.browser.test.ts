// The settings page in the built app on the fake host: the lock, the backups, the colours and the tag editor, as a
// user types and clicks them, with screenshots of the page at the two window sizes we check.
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Locator, Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { servedSuite } from '../../testing/browserSuite';
import { openDb } from '../../data/db/db';
import { defaultColors } from '../../data/db/keys';
import { UPSERT_SETTING } from '../../data/db/settings';
import type { SqlValue } from '../../host/sql';
import { createFakeHost, installFakeHost, type FakeHost, type FakeHostOptions } from '../../testing/fakeHost';
import { FAKE_FOLDERS } from '../../testing/fakeHostFiles';
import { defaultLockConfig, type LockConfig } from '../lock/lockConfig';

const SHOTS = process.env.TAVLO_SHOTS ?? tmpdir();
const DB = 'sqlite:tavlo.db';

const app = servedSuite();

const newHost = (commands?: FakeHostOptions['commands']) => createFakeHost({ commands });

async function openSettings(host: FakeHost | null, { demo = false } = {}): Promise<Page> {
  const context = await app.browser.newContext({ viewport: { width: 1440, height: 900 } });
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const page = await context.newPage();
  if (demo) await page.addInitScript(() => localStorage.setItem('tavloDemo', '1'));
  if (host) await installFakeHost(page, host);
  await page.goto(app.url);
  page.setDefaultTimeout(15_000);
  await page.getByTestId('nav-item-settings').click();
  await page.getByTestId('settings-page').waitFor();
  return page;
}

const select = async <T>(host: FakeHost, query: string, values: SqlValue[] = []) =>
  (await openDb(host.sql, DB)).select<T>(query, values);

const storedSetting = async <T>(host: FakeHost, key: string): Promise<T | undefined> => {
  const rows = await select<{ value: string }>(host, 'SELECT value FROM settings WHERE key = $1', [key]);
  return rows[0] ? (JSON.parse(rows[0].value) as T) : undefined;
};

async function typeInto(field: Locator, text: string) {
  await field.fill('');
  await field.pressSequentially(text);
}

/** The page scrolled to its top and to its bottom (only the content area scrolls on the desktop). */
async function shootPage(page: Page, name: string) {
  for (const [end, top] of [
    ['top', 0],
    ['bottom', 1e6],
  ] as const) {
    await page.getByTestId('settings-page').evaluate((settings, y) => settings.parentElement!.scrollTo(0, y), top);
    await page.screenshot({ path: join(SHOTS, `${name}-${end}.png`) });
  }
}

/** Picks an option of a Mantine select by its visible label. */
async function choose(page: Page, field: Locator, option: string) {
  await field.click();
  await page.getByRole('option', { name: option, exact: true }).click();
}

describe('access section', () => {
  it('refuses bad codes by kind, sets a PIN with a recovery code shown once, and removal restores the defaults', async () => {
    const host = newHost();
    const page = await openSettings(host);
    const code = page.getByLabel('Código', { exact: true });
    const repeat = page.getByLabel('Repítelo');
    const kind = (label: string) => page.locator('label').filter({ hasText: new RegExp(`^${label}$`) });

    for (const [kindLabel, first, second, error] of [
      ['PIN', '123', '123', 'El PIN debe tener de 4 a 8 cifras'],
      ['PIN', '12a45', '12a45', 'El PIN debe tener de 4 a 8 cifras'],
      ['PIN', '2468', '2469', 'Los dos códigos no coinciden'],
      ['Contraseña', 'abcde', 'abcde', 'La contraseña debe tener al menos 6 caracteres'],
    ]) {
      await kind(kindLabel!).click();
      await typeInto(code, first!);
      await typeInto(repeat, second!);
      await page.getByRole('button', { name: 'Activar' }).click();
      await page.getByText(error!).waitFor();
    }
    expect(await storedSetting(host, 'lock.config')).toBeUndefined();

    await kind('PIN').click();
    await typeInto(code, '2468');
    await typeInto(repeat, '2468');
    await page.getByRole('button', { name: 'Activar' }).click();
    const dialog = page.getByRole('dialog', { name: 'Código de recuperación' });
    await dialog.waitFor();
    const recovery = (await dialog.getByTestId('recovery-code').textContent()) ?? '';
    expect(recovery).toMatch(/^[A-HJ-NP-Z2-9]{4}(-[A-HJ-NP-Z2-9]{4}){3}$/);
    await page.mouse.click(5, 5);
    await dialog.getByRole('button', { name: 'Copiar' }).click();
    await dialog.getByRole('button', { name: 'Copiado' }).waitFor();
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(recovery);
    await dialog.getByRole('button', { name: 'Copiar' }).waitFor();
    await dialog.getByRole('button', { name: 'Ya lo he guardado' }).click();
    await expect.poll(() => dialog.count()).toBe(0);

    // Switching the lock on keeps the program open on this page.
    await page.getByText('Protección activada con PIN de 4 cifras.').waitFor();
    await page.getByText('Tienes un código de recuperación por si lo olvidas.').waitFor();
    expect(await page.getByLabel('Windows Hello no está configurado en este PC').isDisabled()).toBe(true);
    await choose(page, page.getByLabel('Bloquear tras un rato sin usarlo').first(), '15 minutos');
    await expect.poll(async () => (await storedSetting<LockConfig>(host, 'lock.config'))?.idleMinutes).toBe(15);
    expect((await storedSetting<LockConfig>(host, 'lock.config'))?.code).toMatchObject({ numeric: true, length: 4 });
    await shootPage(page, 'settings-access-1440');

    await page.getByRole('button', { name: 'Quitar protección' }).click();
    await typeInto(page.getByLabel('Tu PIN actual'), '1357');
    await page.getByRole('button', { name: 'Quitar protección' }).last().click();
    await page.getByText('El PIN actual no es correcto').waitFor();
    await typeInto(page.getByLabel('Tu PIN actual'), '2468');
    await page.getByRole('button', { name: 'Quitar protección' }).last().click();
    await page.getByText('Tavlo ya no pedirá código al abrirse.').waitFor();
    expect(await storedSetting(host, 'lock.config')).toEqual(defaultLockConfig);
    await page.getByRole('button', { name: 'Activar' }).waitFor();
    expect(await page.getByLabel('Bloquear tras un rato sin usarlo').first().inputValue()).toBe('Nunca');
    await page.context().close();
  });
});

describe('backup section', () => {
  it('shows "nunca" before the first copy, copies at once to a chosen folder, and counts new pictures', async () => {
    const picked = '/home/user/Nube/Copias';
    const vacuumDir = mkdtempSync(join(tmpdir(), 'settings-vacuum-'));
    let copies = 0;
    // VACUUM INTO writes a real file; the fake host's files live in memory, so the copy is moved in there.
    const host: FakeHost = newHost({
      'plugin:dialog|open': () => picked,
      'plugin:sql|execute': async (args) => {
        const values = (args.values ?? []) as SqlValue[];
        if (!String(args.query).startsWith('VACUUM INTO'))
          return host.sql.execute(String(args.db), String(args.query), values);
        const copy = join(vacuumDir, `${++copies}.db`);
        await host.sql.execute(String(args.db), 'VACUUM INTO $1', [copy]);
        host.files.write(String(values[0]), readFileSync(copy));
        return [0, 0];
      },
    });
    await (await openDb(host.sql, DB)).execute(UPSERT_SETTING, ['backup.folder', JSON.stringify('/home/user/Antes')]);
    const page = await openSettings(host);
    // The start-up check copies at once when a folder is set and no copy exists, so either state may show first.
    await expect
      .poll(() => page.getByTestId('backup-status').textContent())
      .toMatch(/^\/home\/user\/Antes · última copia (nunca|\d\d\/\d\d)/);

    await page.getByRole('button', { name: 'Cambiar carpeta' }).click();
    await page.getByText('Journal copiado').waitFor();
    const status = (await page.getByTestId('backup-status').textContent()) ?? '';
    expect(status).toMatch(/^\/home\/user\/Nube\/Copias · última copia \d\d\/\d\d/);
    const today = new Date().toISOString().slice(0, 10);
    expect(host.files.exists(`${picked}/Tavlo Backup/tavlo-${today}.db`)).toBe(true);
    expect(host.calls.find((call) => call.cmd === 'plugin:dialog|open')?.args).toMatchObject({
      directory: true,
      title: 'Carpeta para las copias de seguridad',
    });

    for (const name of ['a.png', 'b.png', 'c.jpg'])
      host.files.write(`${FAKE_FOLDERS.AppData}/attachments/${name}`, name);
    await page.getByRole('button', { name: 'Copiar ahora' }).click();
    await page.getByText('3 capturas nuevas copiadas').waitFor();
    await page.context().close();
  });

  it('without the desktop host offers no folder choice', async () => {
    const page = await openSettings(null);
    await page.getByText('Sin configurar').waitFor();
    expect(await page.getByRole('button', { name: 'Elegir carpeta' }).isDisabled()).toBe(true);
    await page.context().close();
  });
});

describe('colour section', () => {
  it('ignores an incomplete colour, stores a whole one as typed, and applies a preset', async () => {
    const page = await openSettings(newHost());
    const storedColors = () => page.evaluate(() => localStorage.getItem('tavlo.colors'));
    const profit = page.getByLabel('Ganancia');
    const before = await storedColors();

    // Mantine takes "#FFF" for a colour; the program stores only "#rrggbb".
    for (const incomplete of ['#ab', '#FFF']) {
      await typeInto(profit, incomplete);
      await page.keyboard.press('Tab');
      await expect.poll(() => profit.inputValue()).toBe(defaultColors.profit);
      expect(await storedColors()).toBe(before);
    }
    await typeInto(profit, '#FF0000');
    await page.keyboard.press('Tab');
    await expect.poll(async () => JSON.parse((await storedColors()) ?? '{}').profit).toBe('#FF0000');

    await page.getByRole('button', { name: 'Mono' }).click();
    await expect
      .poll(async () => JSON.parse((await storedColors()) ?? '{}'))
      .toEqual({
        profit: '#e9ecef',
        loss: '#868e96',
        accent: '#adb5bd',
      });
    await page.context().close();
  });

  it('in demo mode shows only its note', async () => {
    const page = await openSettings(newHost(), { demo: true });
    await page.getByText('En el modo demo se usan siempre los colores de Tavlo', { exact: false }).waitFor();
    expect(await page.getByLabel('Ganancia').count()).toBe(0);
    await page.context().close();
  });
});

describe('tag section', () => {
  it('orders groups, refuses look-alike names, edits colours and deletes only after the confirmation', async () => {
    const host = newHost();
    const page = await openSettings(host);
    const newGroup = page.getByPlaceholder('Nuevo grupo, p. ej. Perfil de volumen');
    const headers = () =>
      page.getByTestId('group-header').evaluateAll((rows) => rows.map((row) => row.getAttribute('data-group')));
    const header = (name: string) => page.locator(`[data-testid="group-header"][data-group="${name}"]`);
    const tagRow = (name: string) => page.locator(`[data-testid="tag-row"][data-tag="${name}"]`);
    const tagOf = async (name: string) =>
      (
        await select<{ color: string; color_to: string | null }>(
          host,
          'SELECT color, color_to FROM tags WHERE name = $1',
          [name],
        )
      )[0];

    // With no group, one block headed like the section.
    expect(await page.getByText('Etiquetas', { exact: true }).count()).toBe(2);

    await typeInto(newGroup, 'Dirección');
    await newGroup.press('Enter');
    await header('Dirección').waitFor();
    await typeInto(newGroup, 'Perfil de volumen');
    await page.getByRole('button', { name: 'Crear grupo' }).click();
    await header('Perfil de volumen').waitFor();
    await typeInto(newGroup, 'dirección');
    await newGroup.press('Enter');
    await typeInto(newGroup, 'Zona');
    await newGroup.press('Enter');
    await header('Zona').waitFor();
    expect(await headers()).toEqual(['Dirección', 'Perfil de volumen', 'Zona']);
    expect(await select(host, 'SELECT name FROM tag_groups')).toHaveLength(3);
    await page.getByText('Sin grupo', { exact: true }).waitFor();

    expect(await header('Dirección').getByTitle('Subir').isDisabled()).toBe(true);
    expect(await header('Zona').getByTitle('Bajar').isDisabled()).toBe(true);
    expect(await header('Perfil de volumen').getByTitle('Subir').isDisabled()).toBe(false);
    await header('Dirección').getByTitle('Bajar').click();
    await expect.poll(headers).toEqual(['Perfil de volumen', 'Dirección', 'Zona']);

    // The first block's new-tag row belongs to "Perfil de volumen"; the last one to no group.
    const newTags = page.getByPlaceholder('Nueva etiqueta');
    await typeInto(newTags.first(), 'ATR');
    await choose(page, page.getByLabel('Tipo').nth(0), 'Número');
    await newTags.first().press('Enter');
    await tagRow('ATR').waitFor();
    await typeInto(newTags.last(), 'atr');
    await page.getByText('Ya existe').waitFor();
    expect(await page.getByRole('button', { name: 'Añadir' }).last().isDisabled()).toBe(true);

    await tagRow('ATR').getByRole('button', { name: '+ degradado' }).click();
    await tagRow('ATR').getByTestId('tag-gradient').waitFor();
    await expect.poll(async () => (await tagOf('ATR'))!.color_to).toBe('#e03131');
    await tagRow('ATR').getByTitle('Quitar degradado').click();
    await expect.poll(async () => (await tagOf('ATR'))!.color_to).toBeNull();

    // The swatch picker: an incomplete colour closes without a change, a whole one is stored on leaving the field.
    const colorBefore = (await tagOf('ATR'))!.color;
    await tagRow('ATR').getByTitle('Valor más bajo', { exact: true }).click();
    const hexField = page.locator('.mantine-Popover-dropdown input').last();
    await typeInto(hexField, '#12');
    await page.keyboard.press('Escape');
    await expect.poll(() => hexField.count()).toBe(0);
    expect((await tagOf('ATR'))!.color).toBe(colorBefore);
    await tagRow('ATR').getByTitle('Valor más bajo', { exact: true }).click();
    await typeInto(hexField, '#123456');
    await page.keyboard.press('Tab');
    await expect.poll(async () => (await tagOf('ATR'))!.color).toBe('#123456');
    await page.getByRole('heading', { name: 'Ajustes' }).click();
    await expect.poll(() => hexField.count()).toBe(0);

    await shootPage(page, 'settings-tags-1440');
    await page.setViewportSize({ width: 1100, height: 700 });
    await shootPage(page, 'settings-tags-1100');

    page.once('dialog', (question) => void question.dismiss());
    await tagRow('ATR').getByTitle('Borrar etiqueta').click();
    expect(await tagOf('ATR')).toBeDefined();
    page.once('dialog', (question) => {
      expect(question.message()).toBe('¿Borrar la etiqueta "ATR"? Se quitará de todos los días y trades.');
      void question.accept();
    });
    await tagRow('ATR').getByTitle('Borrar etiqueta').click();
    await expect.poll(() => tagRow('ATR').count()).toBe(0);
    expect(await tagOf('ATR')).toBeUndefined();
    await page.context().close();
  });
});
