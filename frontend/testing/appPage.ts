// The built app in Chromium against a fresh fake host, optionally in demo mode, opened once its shell shows.
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { DEMO_FLAG_KEY } from '../data/db/keys';
import { createFakeHost, installFakeHost, type FakeHost } from './fakeHost';

export async function openAppPage(
  browser: Browser,
  url: string,
  {
    demo = false,
    width = 1600,
    height = 1000,
    host = createFakeHost({ sqlDir: mkdtempSync(join(tmpdir(), 'tavlo-app-')) }),
  }: { demo?: boolean; width?: number; height?: number; host?: FakeHost } = {},
): Promise<Page> {
  const page = await (await browser.newContext({ viewport: { width, height } })).newPage();
  if (demo) await page.addInitScript((flag) => localStorage.setItem(flag, '1'), DEMO_FLAG_KEY);
  await installFakeHost(page, host);
  await page.goto(url);
  await page.getByTestId('app-shell').waitFor();
  return page;
}
