import { type Browser } from 'playwright-core';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { decodeFileReads } from '../host/fs';
import { launchChromium } from './chromium';
import { createFakeHost, installFakeHost } from './fakeHost';

let browser: Browser;

beforeAll(async () => {
  browser = await launchChromium();
});

afterAll(async () => {
  await browser?.close();
});

it('answers page calls from the Node process: SQL, bytes both ways, error texts, channels and events', async () => {
  const host = createFakeHost();
  const page = await browser.newPage();
  await installFakeHost(page, host);
  await page.goto('data:text/html,<title>t</title>');

  const outcome = await page.evaluate(async () => {
    const ipc = window.__TAVLO_IPC__!;
    const events: unknown[] = [];
    (window as unknown as { events: unknown[] }).events = events;
    ipc.onEvent = (name, payload) => events.push([name, payload]);
    await ipc.invoke('plugin:sql|load', { db: 'sqlite:tavlo.db' });
    await ipc.invoke('plugin:sql|execute', { db: 'sqlite:tavlo.db', query: 'CREATE TABLE t (v)', values: [] });
    await ipc.invoke('plugin:sql|execute', {
      db: 'sqlite:tavlo.db',
      query: 'INSERT INTO t VALUES ($1)',
      values: ['a'],
    });
    const rows = await ipc.invoke('plugin:sql|select', { db: 'sqlite:tavlo.db', query: 'SELECT v FROM t', values: [] });
    await ipc.invoke('plugin:fs|write_file', new Uint8Array([0, 200, 255]), {
      path: 'a.bin',
      options: { baseDir: 'AppData' },
    });
    const bytes = (await ipc.invoke('plugin:fs|read_file', {
      path: 'a.bin',
      options: { baseDir: 'AppData' },
    })) as Uint8Array;
    const batch = (await ipc.invoke('plugin:fs|read_files', {
      paths: ['a.bin', '/nowhere'],
      options: { baseDir: 'AppData' },
    })) as Uint8Array;
    const error = await ipc.invoke('plugin:fs|read_text_file', { path: '/nowhere' }).catch((e: unknown) => e);
    const unknown = await ipc.invoke('no_such_command', {}).catch((e: unknown) => e);
    const { channel } = (await ipc.invoke('plugin:fs|watch', { path: '/w', delayMs: 500 })) as { channel: number };
    const pulled = ipc.invoke('plugin:__channel|fetch', { channel });
    await ipc.invoke('plugin:fs|write_text_file', { path: '/w/x.fills', contents: '1' });
    return { rows, bytes: Array.from(bytes), batch: Array.from(batch), error, unknown, pulled: await pulled };
  });

  expect(outcome).toMatchObject({
    rows: [{ v: 'a' }],
    bytes: [0, 200, 255],
    unknown: 'Command no_such_command not found',
    pulled: [{ kind: 'create', paths: ['/w/x.fills'] }],
  });
  expect(outcome.error).toMatch(/^No such file or directory/);
  expect(decodeFileReads(new Uint8Array(outcome.batch))).toEqual([
    { bytes: new Uint8Array([0, 200, 255]) },
    { error: outcome.error },
  ]);
  await host.emit(page, 'window:resized', { width: 800, height: 600, maximized: false });
  expect(await page.evaluate(() => (window as unknown as { events: unknown[] }).events)).toEqual([
    ['window:resized', { width: 800, height: 600, maximized: false }],
  ]);
  await page.close();
});
