// The journal page in the built app on the demo data: opened from the dashboard's calendar, typed into key by key,
// a screenshot pasted; looked at in the two window sizes.
import dayjs from 'dayjs';
import 'dayjs/locale/es';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { servedSuite } from '../testing/browserSuite';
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
});
