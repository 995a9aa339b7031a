// The trades page and the title bar in Chromium, inside the real providers, against the fake host: DeepCharts
// files in its file tree, the journal on real SQLite.
import { type Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { entrySuite } from '../../testing/browserSuite';
import { openDb } from '../../data/db/db';
import { createFakeHost, installFakeHost, type FakeHost, type FakeHostOptions } from '../../testing/fakeHost';
import { FAKE_FOLDERS } from '../../testing/fakeHostFiles';
import { historyRecord, perf3Bytes } from '../../testing/fixtures/deepcharts';
import { fixtureFolder, type FixtureFolder } from '../../testing/fixtures/tradesFolder';

const FILLS_DIR = `${FAKE_FOLDERS.Document}/Deepchart/Hist Fills`;
const HISTORY_DIR = `${FAKE_FOLDERS.Document}/Deepchart/Trading Account`;
const SHOTS = '/tmp';

const entry = entrySuite('screens/trades/trades.browser.entry.tsx');

interface Setup {
  folder: FixtureFolder;
  /** `.perf3` file name to its bytes. */
  history?: Map<string, Uint8Array>;
  commands?: FakeHostOptions['commands'];
  accounts?: string;
  notes?: (folder: FixtureFolder) => string;
}

/** A fake host with a migrated database, the folder connected and its files in place, and a page open on it. */
async function openPage({
  folder,
  history = new Map(),
  commands,
  accounts = '',
  notes,
}: Setup): Promise<{ page: Page; host: FakeHost }> {
  const host = createFakeHost({ commands });
  const db = await openDb(host.sql, 'sqlite:tavlo.db');
  await db.execute("INSERT INTO settings (key, value) VALUES ('deepcharts.folder', $1)", [JSON.stringify(FILLS_DIR)]);
  await db.execute(
    `INSERT INTO tags (id, name, color, kind) VALUES (1, 'Breakout', 'grape', 'text'), (2, 'ATR', 'blue', 'number');
     ${accounts}
     ${notes?.(folder) ?? ''}`,
  );
  for (const [name, text] of folder.files) host.files.write(`${FILLS_DIR}/${name}`, text);
  for (const [name, bytes] of history) host.files.write(`${HISTORY_DIR}/${name}`, bytes);

  const page = await entry.open({ width: 1480, height: 900 }, (blank) => installFakeHost(blank, host));
  return { page, host };
}

const countText = (page: Page) => page.getByTestId('trade-count').textContent();
const rowCount = (page: Page) => page.locator('[data-testid=trade-list] tbody tr:not([aria-hidden])').count();
const firstRow = (page: Page) => page.locator('[data-testid=trade-list] tbody tr:not([aria-hidden])').first();

describe('trades page', () => {
  // rithmic/apex-002 is merged into rithmic/apex-001; tradovate/hidden-9 is hidden.
  const accounts = `INSERT INTO accounts (key, display_name, merged_into, hidden) VALUES
    ('rithmic/apex-001', 'Apex 1', NULL, 0), ('rithmic/apex-002', NULL, 'rithmic/apex-001', 0),
    ('tradovate/hidden-9', NULL, NULL, 1);`;
  const folder = fixtureFolder(
    ['Rithmic_APEX-001', 'Rithmic_APEX-002', 'Tradovate_TOPSTEP-7', 'Tradovate_HIDDEN-9'],
    10,
    10,
    undefined,
    'Tradovate_TOPSTEP-7',
  );
  const visible = folder.trades.filter((t) => t.account !== 'tradovate/hidden-9');
  const apex = visible.filter((t) => t.account.startsWith('rithmic/'));
  const newest = [...visible].sort((a, b) => b.entryTime - a.entryTime);
  // Notes are filed without the connection part of the trade id.
  const ref = (id: string) => id.slice(id.indexOf('/') + 1);
  const notes = () => `
    INSERT INTO notes (scope, ref, content, rating, updated_at) VALUES
      ('trade', '${ref(newest[1]!.id)}', NULL, 5, 1), ('trade', '${ref(newest[2]!.id)}', NULL, 1, 1);
    -- Tag 99 stands for a tag deleted while a note still names it.
    PRAGMA foreign_keys = OFF;
    INSERT INTO note_tags (scope, ref, tag_id, value) VALUES
      ('trade', '${ref(newest[1]!.id)}', 1, NULL), ('trade', '${ref(newest[1]!.id)}', 2, 35.5), ('trade', '${ref(newest[2]!.id)}', 99, NULL);
    PRAGMA foreign_keys = ON;`;

  it('lists, filters and stores the choices; renders only the rows in view', async () => {
    const { page } = await openPage({ folder, accounts, notes });
    await expect.poll(() => countText(page), { timeout: 15_000 }).toBe(`${visible.length} trades`);

    // Newest first: the partly closed open trade, then the rated and tagged ones.
    const top = firstRow(page);
    await expect.poll(() => top.textContent()).toContain('Abierto');
    expect(await top.locator('td').last().textContent()).toBe('—');
    const second = page.locator('[data-testid=trade-list] tbody tr:not([aria-hidden])').nth(1);
    // The notes' tags and ratings may come a moment after the trades.
    await expect.poll(() => second.locator('td').nth(8).textContent()).toBe('BreakoutATR 35,5');
    expect(await second.locator('td').nth(9).textContent()).toBe('5');
    // A tag that no longer exists is left out.
    expect(
      await page
        .locator('[data-testid=trade-list] tbody tr:not([aria-hidden])')
        .nth(2)
        .locator('td')
        .nth(8)
        .textContent(),
    ).toBe('');
    expect(await rowCount(page)).toBeLessThan(60);
    await page.screenshot({ path: `${SHOTS}/trades-page.png` });

    // Accounts: neither the merged nor the hidden one is offered.
    await page.getByText('Todas las cuentas').click();
    const accountOptions = page.getByRole('option');
    expect(await accountOptions.allTextContents()).toEqual(['Apex 1', 'TOPSTEP-7 · tradovate']);
    expect(await page.getByPlaceholder('Buscar…').filter({ visible: true }).count()).toBe(0);
    await page.screenshot({ path: `${SHOTS}/trades-accounts-open.png` });
    await accountOptions.first().click();
    await expect.poll(() => countText(page)).toBe(`${apex.length} trades`);
    await page.keyboard.press('Escape');
    expect(await page.evaluate(() => localStorage.getItem('tavlo.trades.accounts'))).toBe('["rithmic/apex-001"]');

    // Assets: nine roots bring the search field.
    await page.getByText('Activos').click();
    const search = page.getByPlaceholder('Buscar…');
    await search.fill('MN');
    expect(await page.getByRole('option').allTextContents()).toEqual(['MNQ']);
    await search.fill('zz');
    await expect.poll(() => page.getByText('Nada que coincida').isVisible()).toBe(true);
    await search.fill('');
    await page.getByRole('option', { name: 'MNQ' }).click();
    await page.getByRole('option', { name: 'MES' }).click();
    await page.keyboard.press('Escape');
    const assetField = page.locator('button[title="MNQ, MES"]');
    expect(await assetField.textContent()).toBe('MNQ+1');
    const apexMicro = apex.filter((t) => t.root === 'MNQ' || t.root === 'MES').length;
    await expect.poll(() => countText(page)).toBe(`${apexMicro} trades`);
    expect(await page.evaluate(() => localStorage.getItem('tavlo.trades.assets'))).toBe('["MNQ","MES"]');
    await page.screenshot({ path: `${SHOTS}/trades-filtered.png` });
    await assetField.locator('xpath=..').getByRole('button', { name: 'Quitar filtro' }).click();
    await expect.poll(() => countText(page)).toBe(`${apex.length} trades`);
    expect(await page.getByRole('listbox').count()).toBe(0);

    // Status: the open trade belongs to the other account.
    await page.getByText('Abiertos', { exact: true }).click();
    await expect.poll(() => countText(page)).toBe('0 trades');
    await page.getByText('No tienes trades abiertos ahora mismo.').waitFor();

    // After a reload the account choice stays and the status starts at "all" again.
    await page.reload();
    await expect.poll(() => countText(page), { timeout: 15_000 }).toBe(`${apex.length} trades`);

    // In the narrowest window every column title still shows whole.
    await page.setViewportSize({ width: 1100, height: 700 });
    const cutTitles = page
      .locator('[data-testid=trade-list] th')
      .evaluateAll((cells) =>
        cells.filter((cell) => cell.scrollWidth > cell.clientWidth).map((cell) => cell.textContent),
      );
    expect(await cutTitles).toEqual([]);
    await page.close();
  });

  it('ignores a stored account that is now hidden and keeps 20,000 trades to a few rendered rows', async () => {
    const traded = fixtureFolder(['Rithmic_APEX-001', 'Rithmic_APEX-002'], 40, 250);
    const hidden = fixtureFolder(['Tradovate_HIDDEN-9'], 1, 5);
    const big = { files: new Map([...traded.files, ...hidden.files]), trades: traded.trades };
    const { page } = await openPage({
      folder: big,
      accounts: `INSERT INTO accounts (key, hidden) VALUES ('tradovate/hidden-9', 1);`,
    });
    await page.evaluate(() => localStorage.setItem('tavlo.trades.accounts', '["tradovate/hidden-9"]'));
    await page.reload();
    await expect.poll(() => countText(page), { timeout: 30_000 }).toBe('20000 trades');
    expect(await rowCount(page)).toBeLessThan(60);
    // The rows under the view, there for scrolling, follow the first frame.
    const list = page.getByTestId('trade-list');
    const inView = await list.evaluate((element) => {
      const bottom = element.getBoundingClientRect().bottom;
      const rows = [...element.querySelectorAll('tbody tr:not([aria-hidden])')];
      return rows.filter((row) => row.getBoundingClientRect().top < bottom).length;
    });
    await expect.poll(() => rowCount(page)).toBeGreaterThanOrEqual(inView + 10);
    expect(await rowCount(page)).toBeLessThan(60);

    await list.evaluate((element) => element.scrollTo(0, element.scrollHeight));
    const oldest = big.trades.reduce((a, b) => (a.entryTime <= b.entryTime ? a : b));
    const lastRow = page.locator('[data-testid=trade-list] tbody tr:not([aria-hidden])').last();
    await expect
      .poll(() => lastRow.locator('td').nth(1).textContent())
      .toBe(
        await page.evaluate((time) => {
          const d = new Date(time);
          const p = (n: number) => String(n).padStart(2, '0');
          return `${p(d.getDate())}/${p(d.getMonth() + 1)}, ${p(d.getHours())}:${p(d.getMinutes())}:${p(d.getSeconds())}`;
        }, oldest.entryTime),
      );
    expect(await rowCount(page)).toBeLessThan(60);
    await page.close();
  });

  it('keeps one row per trade while scrolling both ways and opens the second of two look-alike trades', async () => {
    // Two positions of one account entered at the same moment at other prices, newer than every trade from fills.
    const entryTime = Date.UTC(2025, 2, 20, 14, 30);
    const twins = [
      { entryPrice: 21000, exitPrice: 21004 },
      { entryPrice: 21010, exitPrice: 21020 },
    ].map((prices) =>
      historyRecord({ ...prices, entryTime, exitTime: entryTime + 60_000, adverse: -1, favourable: 20 }),
    );
    const { page } = await openPage({
      folder: fixtureFolder(['Rithmic_APEX-001'], 10, 12),
      history: new Map([['Rithmic_APEX-001.perf3', perf3Bytes(...twins)]]),
    });
    await expect.poll(() => countText(page), { timeout: 15_000 }).toBe('122 trades');
    const rows = page.locator('[data-testid=trade-list] tbody tr:not([aria-hidden])');
    const entryText = await page.evaluate((time) => {
      const d = new Date(time);
      const p = (n: number) => String(n).padStart(2, '0');
      return `${p(d.getDate())}/${p(d.getMonth() + 1)}, ${p(d.getHours())}:${p(d.getMinutes())}:${p(d.getSeconds())}`;
    }, entryTime);
    const twinRows = rows.filter({ hasText: entryText });
    await expect.poll(() => twinRows.count()).toBe(2);

    // Down to the oldest trade and back up, twice, each time waiting for the rows of the new place.
    const list = page.getByTestId('trade-list');
    const oldestDay = '2025-03-03';
    for (let pass = 0; pass < 2; pass++) {
      await list.evaluate((element) => element.scrollTo(0, element.scrollHeight / 2));
      await list.evaluate((element) => element.scrollTo(0, element.scrollHeight));
      await expect.poll(() => rows.last().textContent()).toContain(oldestDay);
      await list.evaluate((element) => element.scrollTo(0, 0));
      await expect.poll(() => rows.first().textContent()).toContain(entryText);
      expect(await twinRows.count()).toBe(2);
      expect(await rows.nth(2).textContent()).not.toContain(entryText);
    }

    await twinRows.nth(1).click();
    const drawer = page.getByRole('dialog');
    await drawer.waitFor();
    const prices = await drawer.getByText(/^21\.0[01]\d$/).allTextContents();
    const [first, second] = await twinRows.evaluateAll((trs) => trs.map((tr) => tr.children[6]!.textContent));
    expect(prices[0]).toBe(second);
    expect(prices[0]).not.toBe(first);
    await page.close();
  });

  it('asks to connect DeepCharts when no folder is set', async () => {
    const { page, host } = await openPage({ folder: { files: new Map(), trades: [] } });
    await host.sql.execute('sqlite:tavlo.db', "DELETE FROM settings WHERE key = 'deepcharts.folder'", []);
    await page.reload();
    await expect
      .poll(() => page.getByText('Conecta DeepCharts en Cuentas para ver tus trades.').isVisible(), { timeout: 15_000 })
      .toBe(true);
    expect(await countText(page)).toBe('0 trades');
    await page.close();
  });
});

describe('title bar', () => {
  it('follows the window through resize events and keeps its buttons apart from the drag strip', async () => {
    const window = { maximized: false };
    const { page, host } = await openPage({
      folder: { files: new Map(), trades: [] },
      commands: { 'plugin:window|is_maximized': () => window.maximized },
    });
    await page.setViewportSize({ width: 800, height: 600 });
    await page.getByLabel('Maximizar').waitFor();
    await page.getByLabel('Cerrar').hover();
    await page.screenshot({ path: `${SHOTS}/titlebar.png`, clip: { x: 0, y: 0, width: 800, height: 60 } });

    const strip = await page.getByTestId('titlebar-drag').boundingBox();
    const buttons = await page.getByLabel('Minimizar').boundingBox();
    expect(strip!.x + strip!.width).toBeLessThanOrEqual(buttons!.x);

    await page.getByLabel('Maximizar').click();
    expect(host.calls.some((call) => call.cmd === 'plugin:window|toggle_maximize')).toBe(true);
    window.maximized = true;
    await host.emit(page, 'window:resized', { width: 1920, height: 1080, maximized: true });
    await page.getByLabel('Restaurar').waitFor();
    await page.screenshot({ path: `${SHOTS}/titlebar-maximized.png`, clip: { x: 0, y: 0, width: 800, height: 60 } });
    await page.close();
  });
});
