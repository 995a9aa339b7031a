import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Browser } from 'playwright-core';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { launchChromium } from '../testing/chromium';
import { createFakeHost, installFakeHost } from '../testing/fakeHost';
import { serveDist } from './serveDist';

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

it('says which file cannot be read and why instead of loading forever, and opens the data folder', async () => {
  const sqlDir = mkdtempSync(join(tmpdir(), 'journal-broken-'));
  const journal = join(sqlDir, 'tavlo.db');
  const junk = Uint8Array.from({ length: 8192 }, (_, i) => (i * 7919) % 251);
  writeFileSync(journal, junk);
  const host = createFakeHost({ sqlDir });
  const page = await (await browser.newContext({ viewport: { width: 1100, height: 700 } })).newPage();
  await installFakeHost(page, host);
  await page.goto(server.url);

  const message = page.getByTestId('journal-failure');
  await message.waitFor();
  expect(await message.textContent()).toContain('"tavlo.db"');
  expect(await page.getByTestId('journal-failure-error').textContent()).toContain('file is not a database');
  expect(await page.getByTestId('app-shell').count()).toBe(0);

  await page.getByRole('button', { name: 'Abrir la carpeta de datos' }).click();
  await expect.poll(() => host.calls.map((call) => call.cmd)).toContain('open_data_folder');
  expect(new Uint8Array(readFileSync(journal))).toEqual(junk);
  await page.close();
});
