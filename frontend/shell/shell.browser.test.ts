import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { type Browser, type Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { launchChromium } from '../testing/chromium';
import { openDb } from '../data/db/db';
import { UPSERT_SETTING } from '../data/db/settings';
import { createFakeHost, installFakeHost, type FakeHost } from '../testing/fakeHost';
import { fillsText } from '../testing/fixtures/deepcharts';
import { navItems } from './navItems';
import { serveDist } from './serveDist';

let browser: Browser;
let server: Awaited<ReturnType<typeof serveDist>>;

beforeAll(async () => {
  server = await serveDist();
  browser = await launchChromium();
});

afterAll(async () => {
  await browser?.close();
  await server?.close();
});

const navLabels = (page: Page) =>
  page
    .locator('[data-testid^="nav-item-"]')
    .evaluateAll((items) => items.map((item) => item.getAttribute('aria-label')));

async function openWithHost(host: FakeHost): Promise<Page> {
  const page = await (await browser.newContext({ viewport: { width: 1280, height: 800 } })).newPage();
  await installFakeHost(page, host);
  await page.goto(server.url);
  await page.getByTestId('app-shell').waitFor();
  return page;
}

describe('plain browser', () => {
  it('shows the seven views with the browser hint and asks nothing of other origins', async () => {
    const page = await browser.newPage();
    const requests: string[] = [];
    page.on('request', (request) => requests.push(request.url()));
    await page.goto(server.url);

    await expect
      .poll(() => page.getByTestId('browser-hint').textContent())
      .toBe('Vista de navegador: abre Tavlo de escritorio para leer DeepCharts.');
    expect(await navLabels(page)).toEqual(navItems.map((item) => item.label));
    expect(await page.getByTestId('main-area').getAttribute('data-view')).toBe('dashboard');
    expect(requests.filter((url) => !url.startsWith(server.url))).toEqual([]);
    await page.close();
  });
});

describe('desktop with the fake host', () => {
  it('lands on the accounts view while no folder is set, without the browser hint', async () => {
    const host = createFakeHost({ sqlDir: mkdtempSync(join(tmpdir(), 'shell-')) });
    const page = await openWithHost(host);

    await expect.poll(() => page.getByTestId('main-area').getAttribute('data-view')).toBe('accounts');
    expect(await page.getByTestId('nav-item-accounts').getAttribute('aria-current')).toBe('page');
    expect(await page.getByTestId('browser-hint').count()).toBe(0);
    expect(host.calls.map((call) => call.cmd)).toContain('launch_mode');
    await page.screenshot({ path: join(tmpdir(), 'shell-expanded.png') });
    await page.context().close();
  });

  it('keeps the navigation bar collapsed across a restart through the stored preference', async () => {
    const host = createFakeHost({ sqlDir: mkdtempSync(join(tmpdir(), 'shell-')) });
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
    const host = createFakeHost({ sqlDir: mkdtempSync(join(tmpdir(), 'shell-')) });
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
