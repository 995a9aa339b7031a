// The journal page in the built app on the demo data: opened from the dashboard's calendar, typed into key by key,
// a screenshot pasted; looked at in the two window sizes.
import dayjs from 'dayjs';
import 'dayjs/locale/es';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { openDb } from '../data/db/db';
import { servedSuite } from '../testing/browserSuite';
import { fixtureFolder } from '../testing/fixtures/tradesFolder';
import { createFakeHost } from '../testing/fakeHost';
import { FAKE_FOLDERS } from '../testing/fakeHostFiles';

const app = servedSuite();

const DEMO_DB = 'sqlite:tavlo-demo.db';
const shot = (page: Page, name: string) => page.screenshot({ path: join(tmpdir(), `journal-${name}.png`) });
const shownTitle = (page: Page) => page.getByRole('heading', { level: 3 }).first().textContent();
const titleOf = (day: string) => dayjs(day).locale('es').format('dddd D [de] MMMM YYYY');

/** The dashboard's calendar a month back, where the demo has trades; clicks its first traded day. */
async function openDayFromCalendar(page: Page): Promise<string> {
  const calendar = page.getByTestId('month-calendar');
  await calendar.waitFor();
  await calendar.getByRole('button', { name: 'Mes anterior' }).click();
  const traded = calendar.locator('[data-testid^="day-"]').filter({ hasText: 'trades ·' }).first();
  await traded.waitFor({ timeout: 30_000 });
  const day = (await traded.getAttribute('data-testid'))!.slice('day-'.length);
  await traded.click();
  await expect.poll(() => page.getByTestId('main-area').getAttribute('data-view')).toBe('journal');
  return day;
}

describe('journal page on the demo data', () => {
  it('opens the day clicked in the calendar, keeps typed text with its day and files a pasted picture', async () => {
    const host = createFakeHost();
    const page = await app.open({ demo: true, width: 1440, height: 900, host });
    const day = await openDayFromCalendar(page);
    await expect.poll(() => shownTitle(page)).toBe(titleOf(day));
    await page.locator('.ProseMirror').waitFor();
    await shot(page, '1440x900');

    // Typed key by key, and another day picked before the pause that saves.
    await page.locator('.ProseMirror').click();
    await page.keyboard.type('Nota de prueba 4821');
    const other = page.locator('button[aria-current="date"] + button');
    const otherLabel = (await other.textContent())!;
    await other.click();
    const stored = () =>
      host.sql.select<{ ref: string; content: string }>(
        DEMO_DB,
        "SELECT ref, content FROM notes WHERE scope = 'day' AND content LIKE '%Nota de prueba 4821%'",
      );
    await expect.poll(async () => (await stored()).map((note) => note.ref), { timeout: 5000 }).toEqual([day]);
    expect(await page.locator('.ProseMirror').textContent()).not.toContain('Nota de prueba 4821');
    expect(otherLabel).not.toBe('');

    // A screenshot pasted into the note goes to the day's photos and onto disk under the attachments folder.
    await page.locator('.ProseMirror').evaluate((node) => {
      const data = new DataTransfer();
      const chart =
        '<svg xmlns="http://www.w3.org/2000/svg" width="336" height="200"><rect width="336" height="200" fill="#2b3040"/><polyline points="0,40 90,90 180,60 336,170" fill="none" stroke="#fcc419" stroke-width="6"/></svg>';
      data.items.add(new File([chart], 'captura.svg', { type: 'image/svg+xml' }));
      node.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    });
    const photos = page.getByText('Fotos del día').locator('..');
    await expect.poll(() => photos.getByAltText(/^Captura \d\d:\d\d$/).count()).toBe(1);
    const [row] = await host.sql.select<{ file: string; gallery: number }>(
      DEMO_DB,
      "SELECT file, gallery FROM attachments WHERE scope = 'day'",
    );
    expect(row!.gallery).toBe(1);
    expect(host.files.exists(`${FAKE_FOLDERS.AppData}/attachments/${row!.file}`)).toBe(true);
    expect(await page.locator('.ProseMirror img').count()).toBe(0);

    // A trade's row opens its tab; the narrow window keeps everything in view.
    await page.locator('table tr').first().click();
    await page.getByText('Ejecución').waitFor();
    await page.setViewportSize({ width: 1100, height: 700 });
    await shot(page, '1100x700');
    expect(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth)).toBe(true);
    await page.close();
  });

  it('keeps one entry per day while the day list scrolls both ways and opens the second of two look-alike days', async () => {
    // Sixty days of one trade each, whose results repeat every thirteen trades.
    const host = createFakeHost();
    const fills = `${FAKE_FOLDERS.Document}/Deepchart/Hist Fills`;
    for (const [name, text] of fixtureFolder(['Rithmic_APEX-001'], 60, 1, ['MNQ']).files) {
      host.files.write(`${fills}/${name}`, text);
    }
    const db = await openDb(host.sql, 'sqlite:tavlo.db');
    await db.execute("INSERT INTO settings (key, value) VALUES ('deepcharts.folder', $1)", [JSON.stringify(fills)]);
    // Narrow, so that entries wrap onto more lines than a wide window gives them.
    const page = await app.open({ width: 1100, height: 700, host });
    await page.getByTestId('nav-item-journal').click();
    await expect
      .poll(() => page.getByTestId('journal-count').textContent(), { timeout: 30_000 })
      .toMatch(/ · 60 trades$/);

    const list = page.getByTestId('day-list').locator('.mantine-ScrollArea-viewport');
    const entries = list.locator('button[data-row-key]');
    const days = () => entries.evaluateAll((buttons) => buttons.map((button) => button.getAttribute('data-row-key')));
    const newest = (await days())[0]!;
    expect(await entries.count()).toBeLessThan(40);
    for (let pass = 0; pass < 2; pass++) {
      await list.evaluate((element) => element.scrollTo(0, element.scrollHeight / 2));
      await list.evaluate((element) => element.scrollTo(0, element.scrollHeight));
      await expect.poll(async () => (await days()).at(-1)).toBe('2025-03-03');
      await list.evaluate((element) => element.scrollTo(0, 0));
      await expect.poll(async () => (await days())[0]).toBe(newest);
      const shown = await days();
      expect(new Set(shown).size).toBe(shown.length);
      expect(shown).toEqual([...shown].sort().reverse());
    }
    // The oldest entry, once reached, shows whole at the bottom of the list.
    await list.evaluate((element) => element.scrollTo(0, element.scrollHeight));
    await expect.poll(async () => (await days()).at(-1)).toBe('2025-03-03');
    const gap = () =>
      list.evaluate((element) => {
        const last = [...element.querySelectorAll('button[data-row-key]')].at(-1)!;
        return element.getBoundingClientRect().bottom - last.getBoundingClientRect().bottom;
      });
    // Entries measure in fractions of a pixel and the scroll offset is whole, so the last one may end a fraction
    // of a pixel under the edge once measured.
    await expect.poll(gap).toBeGreaterThan(-1);
    expect(await gap()).toBeLessThan(20);
    await shot(page, 'days-scrolled-1100x700');

    // Two entries that read alike but for their date: the second one opens.
    await list.evaluate((element) => element.scrollTo(0, 0));
    await expect.poll(async () => (await days())[0]).toBe(newest);
    const texts = await entries.evaluateAll((buttons) =>
      buttons.map((button) => [
        button.getAttribute('data-row-key')!,
        button.textContent!.replace(/^\S+ \d+ \S+ \d+/, ''),
      ]),
    );
    const [twin] = texts.find(([, text], index) => texts.findIndex(([, other]) => other === text) < index) ?? [];
    expect(twin).toBeDefined();
    await list.locator(`button[data-row-key="${twin}"]`).click();
    await expect.poll(() => shownTitle(page)).toBe(titleOf(twin!));
    expect(await list.locator('button[aria-current="date"]').getAttribute('data-row-key')).toBe(twin);
    await page.close();
  });
});
