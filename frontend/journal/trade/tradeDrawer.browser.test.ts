// The trade drawer in Chromium: its width, its figures and its closing, with a screenshot to look at.
import { describe, expect, it } from 'vitest';
import { entrySuite } from '../../testing/browserSuite';
import { transitionsDone } from '../../testing/chromium';

const entry = entrySuite('journal/trade/tradeDrawer.browser.entry.tsx');

describe('trade drawer', () => {
  it('slides in at 62% of the window from the right and closes with its button', async () => {
    const page = await entry.open({ width: 1600, height: 1000 });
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

    // Opened again, it is in the page in the click's own frame, sliding in from the right.
    const slideAtClick = await page.evaluate(() => {
      document.querySelector('button')!.click();
      return new Promise((resolve) =>
        requestAnimationFrame(() => {
          const content = document.querySelector('.mantine-Drawer-content');
          resolve(content?.getAnimations().map((animation) => (animation as CSSAnimation).animationName));
        }),
      );
    });
    expect(slideAtClick).toEqual(['drawer-slide-in']);
    await drawer.locator('.ProseMirror').waitFor();
    await page.close();
  });
});
