// The journal widgets in Chromium: typing into a value field and choosing a grade, with a screenshot to look at.
import { describe, expect, it } from 'vitest';
import { entrySuite } from '../../testing/browserSuite';

const entry = entrySuite('journal/widgets/widgets.browser.entry.tsx');

describe('journal widgets', () => {
  it('keeps an unfinished decimal while typing and stores the finished value', async () => {
    const page = await entry.open({ width: 1200, height: 900 });
    const delta = page.getByLabel('Delta');
    await delta.click();
    await delta.pressSequentially('1,');
    expect(await delta.inputValue()).toBe('1,');
    await delta.pressSequentially('5');
    const stored = page.getByTestId('stored');
    await expect.poll(() => stored.textContent()).toMatch(/"values":\{"1":12.5,"2":1.5\}/);
    await delta.press('Tab');

    await page.getByRole('button', { name: 'Perfecta' }).click();
    await expect.poll(() => stored.textContent()).toMatch(/"rating":5/);
    await page.getByText('He cometido un error en este trade').waitFor();
    await page.screenshot({ path: '/tmp/journal-widgets.png', fullPage: true });
    await page.close();
  });
});
