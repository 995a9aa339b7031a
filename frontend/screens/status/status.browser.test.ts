// The account status list in Chromium: layout, notices and perfect mode, with screenshots to look at.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { entrySuite } from '../../testing/browserSuite';

const SHOTS = '/tmp';

const entry = entrySuite('screens/status/status.browser.entry.tsx');

async function openPage(width: number): Promise<Page> {
  const page = await entry.open({ width, height: 1400 });
  await page.getByText('Estado de las cuentas').waitFor();
  return page;
}

const cardOf = (page: Page, label: string) => page.locator('.mantine-Card-root').filter({ hasText: label });

describe('account status list', () => {
  it('lays the cards out in two columns on a large screen, one on a narrow one', async () => {
    const page = await openPage(1480);
    const boxes = await Promise.all(['Evaluación 50K', 'Fondeada 1'].map((label) => cardOf(page, label).boundingBox()));
    expect(boxes[0]!.y).toBe(boxes[1]!.y);
    expect(boxes[1]!.x).toBeGreaterThan(boxes[0]!.x + boxes[0]!.width);
    // Every card with more than one day draws its balance line.
    expect(await page.locator('.recharts-line-curve').count()).toBeGreaterThanOrEqual(4);
    await page.screenshot({ path: `${SHOTS}/status-list.png`, fullPage: true });

    await page.setViewportSize({ width: 1000, height: 1400 });
    const narrow = await Promise.all(
      ['Evaluación 50K', 'Fondeada 1'].map((label) => cardOf(page, label).boundingBox()),
    );
    expect(narrow[1]!.y).toBeGreaterThan(narrow[0]!.y + narrow[0]!.height);
    await page.close();
  });

  it('explains a rule on pointing at its question mark, closes notices and switches perfect mode', async () => {
    const page = await openPage(1480);
    const funded = cardOf(page, 'Fondeada 1');
    await funded.getByLabel(/^Lo que podrías pedir ahora en el payout 2/).hover();
    await page.getByRole('tooltip').waitFor();
    expect(await page.getByRole('tooltip').textContent()).toMatch(/hasta el tope de \$2000,00\./);
    await page.screenshot({ path: `${SHOTS}/status-help.png` });

    const count = page.getByTestId('milestone-count');
    const before = Number(await count.textContent());
    expect(before).toBeGreaterThan(0);
    await funded.getByRole('button', { name: 'Entendido' }).first().click();
    await expect.poll(async () => Number(await count.textContent())).toBe(before - 1);
    expect(await page.evaluate(() => localStorage.getItem('tavlo.accounts.seenMilestones'))).toMatch(
      /^\["rithmic\/funded-1:/,
    );

    const evaluation = cardOf(page, 'Evaluación 50K');
    const realBalance = await evaluation.locator('.num').first().textContent();
    await page.getByRole('switch', { name: 'Modo perfecto' }).click();
    await expect.poll(() => evaluation.locator('.num').first().textContent()).not.toBe(realBalance);
    expect(await evaluation.getByText('modo perfecto').isVisible()).toBe(true);
    expect(Number(await count.textContent())).toBe(before - 1);
    await page.screenshot({ path: `${SHOTS}/status-perfect.png`, fullPage: true });
    await page.close();
  });
});
