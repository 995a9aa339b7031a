import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { type Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { servedSuite } from '../testing/browserSuite';
import { openDb } from '../data/db/db';
import { UPSERT_SETTING } from '../data/db/settings';
import { createFakeHost, type FakeHost } from '../testing/fakeHost';
import { fillsText } from '../testing/fixtures/deepcharts';
import { navItems } from './navItems';

const app = servedSuite();

const navLabels = (page: Page) =>
  page
    .locator('[data-testid^="nav-item-"]')
    .evaluateAll((items) => items.map((item) => item.getAttribute('aria-label')));

const openWithHost = (host: FakeHost) => app.open({ host, width: 1280, height: 800 });

describe('plain browser', () => {
  it('shows the seven views with the browser hint and asks nothing of other origins', async () => {
    const page = await app.browser.newPage();
    const requests: string[] = [];
    page.on('request', (request) => requests.push(request.url()));
    await page.goto(app.url);

    await expect
      .poll(() => page.getByTestId('browser-hint').textContent())
      .toBe('Vista de navegador: abre Tavlo de escritorio para leer DeepCharts.');
    expect(await navLabels(page)).toEqual(navItems.map((item) => item.label));
    expect(await page.getByTestId('main-area').getAttribute('data-view')).toBe('dashboard');
    expect(requests.filter((url) => !url.startsWith(app.url))).toEqual([]);
    await page.close();
  });
});

describe('desktop with the fake host', () => {
  it('lands on the accounts view while no folder is set, without the browser hint', async () => {
    const host = createFakeHost();
    const page = await openWithHost(host);

    await expect.poll(() => page.getByTestId('main-area').getAttribute('data-view')).toBe('accounts');
    expect(await page.getByTestId('nav-item-accounts').getAttribute('aria-current')).toBe('page');
    expect(await page.getByTestId('browser-hint').count()).toBe(0);
    expect(host.calls.map((call) => call.cmd)).toContain('launch_mode');
    await page.screenshot({ path: join(tmpdir(), 'shell-expanded.png') });
    await page.context().close();
  });

  it('keeps the navigation bar collapsed across a restart through the stored preference', async () => {
    const host = createFakeHost();
    const first = await openWithHost(host);
    await first.getByRole('button', { name: 'Contraer menú' }).click();
    await first.getByRole('button', { name: 'Expandir menú' }).waitFor();
    await expect
      .poll(() => host.calls.some((call) => JSON.stringify(call.args).includes('tavlo.sidebar.collapsed')))
      .toBe(true);
    await first.context().close();

    // A fresh profile: local storage is empty, so the state can only come back from the database.
    const second = await openWithHost(host);
    await second.getByRole('button', { name: 'Expandir menú' }).waitFor();
    expect(await second.getByTestId('nav-bar').getAttribute('data-collapsed')).toBe('true');
    await second.screenshot({ path: join(tmpdir(), 'shell-collapsed.png') });
    await second.context().close();
  });

  it('stays on the dashboard with a connected folder and counts the open trades', async () => {
    const host = createFakeHost();
    const fillsDir = '/home/user/Documents/Deepchart/Hist Fills';
    const at = Date.UTC(2025, 2, 14, 14, 30);
    host.files.write(
      `${fillsDir}/Rithmic_ACC01_2025-03-14.fills`,
      fillsText([
        { time: at, price: 21000, qty: 1 },
        { time: at + 60_000, price: 21010, qty: -1 },
        { time: at + 120_000, price: 21020, qty: 1 },
      ]),
    );
    const db = await openDb(host.sql, 'sqlite:tavlo.db');
    await db.execute(UPSERT_SETTING, ['deepcharts.folder', JSON.stringify(fillsDir)]);

    const page = await openWithHost(host);
    await expect.poll(() => page.getByTestId('nav-item-trades').textContent()).toBe('Trades1 abierto');
    expect(await page.getByTestId('main-area').getAttribute('data-view')).toBe('dashboard');
    await page.screenshot({ path: join(tmpdir(), 'shell-open-trade.png') });

    await page.getByRole('button', { name: 'Contraer menú' }).click();
    await page.getByTestId('nav-item-trades').hover();
    await expect.poll(() => page.getByRole('tooltip').textContent()).toBe('Trades · 1 abierto');
    await page.context().close();
  });
});
