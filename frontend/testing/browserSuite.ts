// One Chromium for a browser-test file and the page its tests try: the built app on a loopback server, or one entry
// module bundled alone. Called at the top of the file; its fields are ready in every test and closed after the last.
import type { Browser, Page, ViewportSize } from 'playwright-core';
import { afterAll, beforeAll } from 'vitest';
import { openAppPage, type AppPageOptions } from './appPage';
import { launchChromium } from './chromium';
import { serveDist } from './serveDist';
import { bundleTestPage, type TestPage } from './testPage';

// Bundling a page and starting Chromium take long on a busy machine.
const START_TIMEOUT = 120_000;

interface Server {
  url: string;
  close(): Promise<void>;
}

export interface ServedSuite {
  browser: Browser;
  url: string;
  /** The page at `url` in a fresh context, opened once the element `until` (the app shell) shows. */
  open(options?: AppPageOptions): Promise<Page>;
}

/** Chromium on the built app, or on what `serve` starts instead. */
export function servedSuite(serve: () => Promise<Server> = serveDist): ServedSuite {
  let server: Server | undefined;
  const suite = {
    open: (options) => openAppPage(suite.browser, suite.url, options),
  } as ServedSuite;
  beforeAll(async () => {
    server = await serve();
    suite.url = server.url;
    suite.browser = await launchChromium();
  }, START_TIMEOUT);
  afterAll(async () => {
    await suite.browser?.close();
    await server?.close();
  });
  return suite;
}

export interface EntrySuite {
  browser: Browser;
  /** A new page of `viewport` on the entry; `prepare` runs before the entry's scripts (a fake host, a bridge). */
  open(viewport: ViewportSize, prepare?: (page: Page) => Promise<unknown>): Promise<Page>;
}

/** Chromium on `entry` (a path below frontend/, e.g. "screens/trades/trades.browser.entry.tsx") bundled alone. */
export function entrySuite(entry: string): EntrySuite {
  let testPage: TestPage | undefined;
  const suite = {
    async open(viewport, prepare) {
      const page = await suite.browser.newPage({ viewport });
      await prepare?.(page);
      await testPage!.open(page);
      return page;
    },
  } as EntrySuite;
  beforeAll(async () => {
    testPage = await bundleTestPage(entry);
    suite.browser = await launchChromium();
  }, START_TIMEOUT);
  afterAll(async () => {
    await suite.browser?.close();
  });
  return suite;
}
