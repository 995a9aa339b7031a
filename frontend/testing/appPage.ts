// The built app in Chromium against a fresh fake host, optionally in demo mode, opened once its shell shows.
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { createFakeHost, installFakeHost } from './fakeHost';

export async function openAppPage(
  browser: Browser,
  url: string,
  { demo = false, width = 1600, height = 1000 }: { demo?: boolean; width?: number; height?: number } = {},
): Promise<Page> {
  const host = createFakeHost({ sqlDir: mkdtempSync(join(tmpdir(), 'tavlo-app-')) });
  const page = await (await browser.newContext({ viewport: { width, height } })).newPage();
  if (demo) await page.addInitScript(() => localStorage.setItem('tavloDemo', '1'));
  await installFakeHost(page, host);
  await page.goto(url);
  await page.getByTestId('app-shell').waitFor();
  return page;
}
