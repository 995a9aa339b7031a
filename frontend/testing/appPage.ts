// The built app in Chromium against a fresh fake host, optionally in demo mode, opened once its shell shows.
import type { Browser, Page } from 'playwright-core';
import { DEMO_FLAG_KEY } from '../data/db/keys';
import { createFakeHost, installFakeHost, type FakeHost } from './fakeHost';

export interface AppPageOptions {
  demo?: boolean;
  width?: number;
  height?: number;
  host?: FakeHost;
  /** The test id of the element whose showing means the page is open. */
  until?: string;
  /** Runs before the page loads (routes, init scripts). */
  prepare?: (page: Page) => Promise<unknown>;
}

export async function openAppPage(
  browser: Browser,
  url: string,
  {
    demo = false,
    width = 1600,
    height = 1000,
    host = createFakeHost(),
    until = 'app-shell',
    prepare,
  }: AppPageOptions = {},
): Promise<Page> {
  const page = await (await browser.newContext({ viewport: { width, height } })).newPage();
  if (demo) await page.addInitScript((flag) => localStorage.setItem(flag, '1'), DEMO_FLAG_KEY);
  await prepare?.(page);
  await installFakeHost(page, host);
  await page.goto(url);
  await page.getByTestId(until).waitFor();
  return page;
}
