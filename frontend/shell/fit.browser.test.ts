// Every figure, badge, button and field hint of the main views shows whole at the window's default size and at the
// smallest one, over the demo data: nothing ends in "…", nothing makes the page scroll sideways, side badges read
// as written, and the trades' result column is always in view.
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { type Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { servedSuite } from '../testing/browserSuite';

const app = servedSuite();

const CHECKED = [
  '[data-testid^="kpi-"] *',
  '[data-testid="month-calendar"] *',
  '[data-testid^="figure-"] *',
  '.mantine-Badge-root',
  '.mantine-Badge-label',
  'button',
  '.mantine-Button-label',
].join(', ');

/** Texts of the checked elements whose content is wider than their box. */
function cutTexts(page: Page): Promise<string[]> {
  return page.locator(CHECKED).evaluateAll((elements) =>
    elements
      .filter((element) => {
        const box = element as HTMLElement;
        if (box.clientWidth === 0 || getComputedStyle(box).display === 'inline') return false;
        return box.scrollWidth > box.clientWidth + 1;
      })
      .map((element) => (element.textContent ?? '').trim() || element.outerHTML.slice(0, 80)),
  );
}

/** Hints of empty text fields that are wider than the field shows. */
function cutHints(page: Page): Promise<string[]> {
  return page.locator('input[placeholder]').evaluateAll((inputs) =>
    inputs
      .map((input) => input as HTMLInputElement)
      .filter((field) => {
        if (field.value !== '' || field.clientWidth === 0) return false;
        const style = getComputedStyle(field);
        const context = document.createElement('canvas').getContext('2d')!;
        context.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
        const room = field.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
        return context.measureText(field.placeholder).width > room + 1;
      })
      .map((field) => field.placeholder),
  );
}

/** The side badges as they read on screen, after any text transform. */
const sideBadges = (page: Page) =>
  page
    .locator('.mantine-Badge-root')
    .evaluateAll((badges) =>
      badges.map((badge) => (badge as HTMLElement).innerText).filter((text) => /^(long|short)$/i.test(text)),
    );

/** Whether the element's content is wider than its box. */
const overflowsSideways = (page: Page, testId: string) =>
  page.getByTestId(testId).evaluate((element) => element.scrollWidth > element.clientWidth + 1);

async function openView(page: Page, view: string) {
  await page.getByTestId(`nav-item-${view}`).click();
  await expect.poll(() => page.getByTestId('main-area').getAttribute('data-view')).toBe(view);
}

describe.each([
  [1440, 900],
  [1280, 800],
  [1100, 700],
])('at %ix%i', (width, height) => {
  it("cuts no figure, badge, button or field hint, writes side badges as they are and keeps the trades' result in view", async () => {
    const page = await app.open({ demo: true, width, height });
    const shot = (name: string) =>
      page.screenshot({ path: join(tmpdir(), `fit-${name}-${width}.png`), fullPage: true });

    await openView(page, 'dashboard');
    await expect.poll(() => page.getByTestId('kpi-net').textContent(), { timeout: 30_000 }).not.toContain('0 trades');
    await page.getByTestId('month-calendar').locator('[data-testid^="day-"]').first().waitFor();
    expect(await cutTexts(page)).toEqual([]);
    expect(await overflowsSideways(page, 'summary-filters')).toBe(false);
    expect(await overflowsSideways(page, 'main-area')).toBe(false);
    await shot('summary');

    await page.locator('svg[aria-label="Evolución"]').click();
    await expect.poll(() => page.getByTestId('sparkline').count()).toBe(12);
    expect(await cutTexts(page)).toEqual([]);
    await shot('trend');
    await page.locator('svg[aria-label="Cifras"]').click();

    await page.getByRole('tab', { name: /Estado de cuentas/ }).click();
    await page.getByRole('button', { name: 'Entendido' }).first().waitFor();
    expect(await cutTexts(page)).toEqual([]);
    expect(await overflowsSideways(page, 'main-area')).toBe(false);
    await shot('status');

    await page.getByRole('tab', { name: 'Comparar' }).click();
    await page.locator('[data-testid^="figure-"]').first().waitFor();
    expect(await cutTexts(page)).toEqual([]);
    await shot('compare');
    await page.getByRole('tab', { name: 'Resumen' }).click();

    await openView(page, 'trades');
    await page.locator('[data-testid=trade-list] tbody tr').nth(5).waitFor();
    expect(await cutTexts(page)).toEqual([]);
    // A narrower window drops the least needed columns instead of scrolling the list sideways.
    expect(await overflowsSideways(page, 'trade-list')).toBe(false);
    const list = (await page.getByTestId('trade-list').boundingBox())!;
    const result = (await page.getByRole('columnheader', { name: 'P&L neto' }).boundingBox())!;
    expect(result.x + result.width).toBeLessThanOrEqual(list.x + list.width);
    expect(new Set(await sideBadges(page))).toEqual(new Set(['Long', 'Short']));
    await shot('trades');

    await openView(page, 'journal');
    await page.locator('button').filter({ hasText: ' trades' }).filter({ hasText: '$' }).first().click();
    await page.getByRole('tab').nth(1).click();
    await page.getByLabel('Resultado sin el error').waitFor();
    expect(await cutTexts(page)).toEqual([]);
    expect(await cutHints(page)).toEqual([]);
    expect((await sideBadges(page)).filter((text) => text !== 'Long' && text !== 'Short')).toEqual([]);
    // The note editor brings its own styles: without them its toolbar is a column of bare buttons.
    expect(await page.locator('.mantine-RichTextEditor-toolbar').evaluate((bar) => getComputedStyle(bar).display)).toBe(
      'flex',
    );
    await shot('journal');

    await openView(page, 'notebook');
    await page.getByPlaceholder('Buscar en todas las páginas').waitFor();
    expect(await cutHints(page)).toEqual([]);
    await shot('notebook');
    await page.context().close();
  });
});
