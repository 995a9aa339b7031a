import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { type Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { servedSuite } from '../../testing/browserSuite';
import { createFakeHost, type FakeHost } from '../../testing/fakeHost';

const app = servedSuite();

const shot = (page: Page, name: string) => page.screenshot({ path: join(tmpdir(), `demo-${name}.png`) });
const dialog = (page: Page) => page.getByRole('dialog', { name: 'Modo demo' });
const dialogText = (page: Page) => dialog(page).locator('p').allTextContents();
const pressDemoKeys = (page: Page) => page.keyboard.press('Control+Alt+Shift+KeyD');
const storageEntry = (page: Page, key: string) => page.evaluate((k) => localStorage.getItem(k), key);

const openWithHost = (host: FakeHost) => app.open({ host, width: 1440, height: 900 });

async function openView(page: Page, view: string): Promise<void> {
  await page.getByTestId(`nav-item-${view}`).click();
  await expect.poll(() => page.getByTestId('main-area').getAttribute('data-view')).toBe(view);
}

describe('demo mode with the fake host', () => {
  it('enters from the key combination, shows the badge and the demo data, regenerates it and leaves back to the real preferences', async () => {
    const host = createFakeHost();
    const page = await openWithHost(host);
    await page.getByRole('button', { name: 'Contraer menú' }).click();
    expect(await page.getByTestId('demo-badge').count()).toBe(0);

    await pressDemoKeys(page);
    await dialog(page).waitFor();
    expect(await dialogText(page)).toEqual([
      'El modo demo abre Tavlo con una base de datos aparte, con unos cinco meses de operaciones inventadas, tres cuentas de fondeo de ejemplo, errores marcados y la etiqueta DEMO arriba. Sirve para grabar contenido.',
      'Tus datos reales no se abren ni se modifican, y al salir vuelve todo como estaba.',
    ]);
    await shot(page, 'dialog-real');
    await dialog(page).getByRole('button', { name: 'Cancelar' }).click();
    await dialog(page).waitFor({ state: 'hidden' });

    await page.evaluate(() => window.dispatchEvent(new Event('tavlo-demo-open')));
    await dialog(page).getByRole('button', { name: 'Entrar en modo demo' }).click();

    const badge = page.getByTestId('demo-badge');
    await badge.waitFor({ timeout: 30_000 });
    expect(await badge.textContent()).toBe('DEMO');
    expect(await storageEntry(page, 'tavloDemo')).toBe('1');
    expect(JSON.parse((await storageEntry(page, 'tavloRealPrefs'))!)).toMatchObject({
      'tavlo.sidebar.collapsed': 'true',
    });
    // The demo starts with its own preferences: the navigation is open again.
    await page.getByRole('button', { name: 'Contraer menú' }).waitFor();
    expect(host.calls.some((call) => JSON.stringify(call.args).includes('sqlite:tavlo-demo.db'))).toBe(true);
    await shot(page, 'dashboard');

    await openView(page, 'trades');
    await expect.poll(() => page.getByText('Fondeada 100K').count()).toBeGreaterThan(0);
    await shot(page, 'trades');
    await openView(page, 'accounts');
    await page.getByRole('row').filter({ hasText: 'demo/eval-50k-03' }).waitFor();
    await page.getByText('Datos de demostración').first().waitFor();
    await shot(page, 'accounts');
    await page.setViewportSize({ width: 1900, height: 900 });
    await shot(page, 'accounts-wide');
    await page.setViewportSize({ width: 1440, height: 900 });

    await badge.click();
    await dialog(page).waitFor();
    expect(await dialogText(page)).toEqual([
      'Estás en el modo demo: cinco meses de operaciones inventadas en tres cuentas de ejemplo. Tus datos reales no se han tocado.',
      '"Regenerar" vuelve a crear la demo para que termine ayer y borra lo que hayas cambiado en ella.',
    ]);
    await shot(page, 'dialog-demo');

    // "Regenerar datos" throws away what was changed in the demo and seeds it again at the next start.
    const DEMO_DB = 'sqlite:tavlo-demo.db';
    await host.sql.execute(DEMO_DB, "UPDATE accounts SET display_name = 'Cambiada' WHERE key = 'demo/pa-50k-02'");
    await page.evaluate(() => Object.assign(window, { beforeReload: true }));
    await dialog(page).getByRole('button', { name: 'Regenerar datos' }).click();
    await expect
      .poll(() => page.evaluate(() => 'beforeReload' in window).catch(() => true), { timeout: 30_000 })
      .toBe(false);
    await badge.waitFor({ timeout: 30_000 });
    await expect
      .poll(() =>
        host.sql.select<{ display_name: string }>(
          DEMO_DB,
          "SELECT display_name FROM accounts WHERE key = 'demo/pa-50k-02'",
        ),
      )
      .toEqual([{ display_name: 'Fondeada 50K' }]);

    await badge.click();
    await dialog(page).getByRole('button', { name: 'Salir y volver a mis datos' }).click();
    await page.getByRole('button', { name: 'Expandir menú' }).waitFor({ timeout: 30_000 });
    expect(await badge.count()).toBe(0);
    expect(await storageEntry(page, 'tavloDemo')).toBeNull();
    expect(await storageEntry(page, 'tavloRealPrefs')).toBeNull();
    await page.context().close();
  });
});

describe('plain browser', () => {
  it('opens the dialog with the key combination', async () => {
    const page = await app.browser.newPage();
    await page.goto(app.url);
    await page.getByTestId('app-shell').waitFor();
    await pressDemoKeys(page);
    await dialog(page).getByRole('button', { name: 'Entrar en modo demo' }).waitFor();
    await page.close();
  });
});
