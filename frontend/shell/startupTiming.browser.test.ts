// The start-up marks the start-up benchmark reads: each set once, the shell's before the first view's, and the
// view's only once the data has loaded.
import { type Browser } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { launchChromium } from '../testing/chromium';
import { openAppPage } from '../testing/appPage';
import { serveDist } from './serveDist';
import { SHELL_PAINTED, VIEW_PAINTED } from './startupTiming';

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

describe('start-up marks', () => {
  it('marks the shell, then the first view with its data, once each', async () => {
    const page = await openAppPage(browser, server.url);
    const marks = await page.evaluate(
      async ({ shell, view }) => {
        const named = (name: string) => performance.getEntriesByName(name, 'mark').map((mark) => mark.startTime);
        while (named(view).length === 0) await new Promise(requestAnimationFrame);
        return [named(shell), named(view)];
      },
      { shell: SHELL_PAINTED, view: VIEW_PAINTED },
    );
    const [shell, view] = marks;
    expect(shell).toHaveLength(1);
    expect(view).toHaveLength(1);
    expect(shell![0]).toBeLessThanOrEqual(view![0]!);
    expect(await page.getByTestId('app-shell').count()).toBe(1);
    await page.close();
  });
});
