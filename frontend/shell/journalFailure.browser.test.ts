import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { expect, it } from 'vitest';
import { servedSuite } from '../testing/browserSuite';
import { createFakeHost } from '../testing/fakeHost';

const app = servedSuite();

it('says which file cannot be read and why instead of loading forever, and opens the data folder', async () => {
  const sqlDir = mkdtempSync(join(tmpdir(), 'journal-broken-'));
  const journal = join(sqlDir, 'tavlo.db');
  const junk = Uint8Array.from({ length: 8192 }, (_, i) => (i * 7919) % 251);
  writeFileSync(journal, junk);
  const host = createFakeHost({ sqlDir });
  const page = await app.open({ host, width: 1100, height: 700, until: 'journal-failure' });

  const message = page.getByTestId('journal-failure');
  expect(await message.textContent()).toContain('"tavlo.db"');
  expect(await page.getByTestId('journal-failure-error').textContent()).toContain('file is not a database');
  expect(await page.getByTestId('app-shell').count()).toBe(0);

  await page.getByRole('button', { name: 'Abrir la carpeta de datos' }).click();
  await expect.poll(() => host.calls.map((call) => call.cmd)).toContain('open_data_folder');
  expect(new Uint8Array(readFileSync(journal))).toEqual(junk);
  await page.close();
});
