import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { type Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { servedSuite } from '../../../testing/browserSuite';
import { transitionsDone } from '../../../testing/chromium';

const app = servedSuite();

const shot = (page: Page, name: string) =>
  page.screenshot({ path: join(tmpdir(), `compare-${name}.png`), fullPage: true });
const storedSamples = (page: Page) =>
  page.evaluate(
    () =>
      JSON.parse(localStorage.getItem('tavlo.compare.samples') ?? 'null') as
        { id: string; name: string; color: string; perfect: boolean }[] | null,
  );
const figureLines = (page: Page, label: string) =>
  page.getByTestId(`figure-${label}`).locator('p.num').allTextContents();
const chips = (page: Page) => page.getByTestId('sample-chip');

async function openCompare(): Promise<Page> {
  const page = await app.open({ demo: true });
  await page.getByTestId('nav-item-dashboard').click();
  await page.getByRole('tab', { name: 'Comparar' }).click();
  await page.getByTestId('compare-samples').waitFor();
  return page;
}

describe('comparison of samples on the demo data', () => {
  it('stores the default samples, compares them with and without mistakes, and manages the list', async () => {
    const page = await openCompare();
    await expect
      .poll(() => storedSamples(page).then((list) => list?.map(({ name, color, perfect }) => [name, color, perfect])))
      .toEqual([
        ['Muestra 1', '#c9a84d', false],
        ['Muestra 2 (modo perfecto)', '#339af0', true],
      ]);
    // Both hold the same trades; perfect mode changes the result.
    await expect.poll(() => figureLines(page, 'Trades'), { timeout: 30_000 }).not.toEqual(['0', '0']);
    const trades = await figureLines(page, 'Trades');
    expect(trades[0]).toBe(trades[1]);
    const net = await figureLines(page, 'P&L neto');
    expect(net[0]).not.toBe(net[1]);
    expect(await page.getByTestId('figure-P&L neto').locator('[data-best]').count()).toBe(1);
    expect(await page.getByTestId('figure-Trades').locator('[data-best]').count()).toBe(0);
    expect(await page.getByTestId('compare-curve').locator('.recharts-line').count()).toBe(2);
    expect(await page.locator('[data-testid^="figure-"]').count()).toBe(19);
    await shot(page, 'default');
    await page.getByTestId('compare-curve').screenshot({ path: join(tmpdir(), 'compare-curve.png') });

    // Rename and narrow the selected sample: every keystroke is stored.
    await page.getByLabel('Nombre').fill('Sólo NQ');
    await expect.poll(() => storedSamples(page).then((list) => list?.[0]!.name)).toBe('Sólo NQ');
    await expect.poll(() => chips(page).first().textContent()).toBe('Sólo NQ');
    await page.getByText('Personalizado', { exact: true }).click();
    await page.getByLabel('Fechas').waitFor();
    await page.getByTitle('Color de la muestra').click();
    await page.getByLabel('#f06595').click();
    await expect.poll(() => storedSamples(page).then((list) => list?.[0]!.color)).toBe('#f06595');
    await transitionsDone(page);
    await shot(page, 'editor');
    await page.keyboard.press('Escape');

    // Add up to six; the button then stays disabled and duplicating does nothing.
    for (let count = 3; count <= 6; count += 1) {
      await page.getByRole('button', { name: 'Añadir muestra' }).click();
      await expect.poll(() => chips(page).count()).toBe(count);
    }
    expect(await page.getByRole('button', { name: 'Añadir muestra' }).isDisabled()).toBe(true);
    await page.getByRole('button', { name: 'Duplicar muestra' }).click();
    expect(await chips(page).count()).toBe(6);
    expect(await page.getByLabel('Nombre').inputValue()).toBe('Muestra 6');

    // Remove the selected one: the first other is selected; the colour no sample uses goes to the next one.
    await page.getByRole('button', { name: 'Quitar muestra' }).click();
    await expect.poll(() => chips(page).count()).toBe(5);
    expect(await page.getByLabel('Nombre').inputValue()).toBe('Sólo NQ');
    await chips(page).nth(1).click();
    await page.getByRole('button', { name: 'Duplicar muestra' }).click();
    await expect
      .poll(() => storedSamples(page).then((list) => list?.[5]))
      .toMatchObject({
        name: 'Muestra 2 (modo perfecto) (copia)',
        color: '#ff922b',
        perfect: true,
      });
    expect(await page.getByLabel('Nombre').inputValue()).toBe('Muestra 2 (modo perfecto) (copia)');
    await shot(page, 'six');

    // Down to one sample: no remove button.
    for (let count = 5; count >= 1; count -= 1) {
      await page.getByRole('button', { name: 'Quitar muestra' }).click();
      await expect.poll(() => chips(page).count()).toBe(count);
    }
    expect(await page.getByRole('button', { name: 'Quitar muestra' }).count()).toBe(0);
    await page.context().close();
  });
});
