// The trade drawer in Chromium: its width, its figures and its closing, with a screenshot to look at.
import type { Browser } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { launchChromium, transitionsDone } from '../../testing/chromium';
import { bundleTestPage, type TestPage } from '../../testing/testPage';

let browser: Browser;
let testPage: TestPage;

beforeAll(async () => {
  testPage = await bundleTestPage('journal/trade/tradeDrawer.browser.entry.tsx');
  browser = await launchChromium();
}, 120_000);

afterAll(async () => {
  await browser?.close();
});

describe('trade drawer', () => {
  it('slides in at 62% of the window from the right and closes with its button', async () => {
    const page = await browser.newPage({ viewport: { width: 1600, height: 1000 } });
    await testPage.open(page);
    const drawer = page.getByRole('dialog');
    await drawer.locator('.ProseMirror').waitFor();
    await transitionsDone(page);
    const box = (await page.locator('.mantine-Drawer-content').boundingBox())!;
    expect(Math.round(box.width)).toBe(992);
    expect(Math.round(box.x + box.width)).toBe(1600);
    expect(await drawer.getByText('-3', { exact: true }).count()).toBe(1);
    await page.screenshot({ path: '/tmp/trade-drawer.png' });

    await page.locator('.mantine-Drawer-close').click();
    await expect.poll(() => page.getByRole('dialog').count()).toBe(0);
    await page.close();
  });
});
