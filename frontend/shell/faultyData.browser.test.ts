// Bad input from outside and a faulty view, in the built app: the shell always stays up and navigable.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { servedSuite } from '../testing/browserSuite';
import { openDb } from '../data/db/db';
import { UPSERT_SETTING } from '../data/db/settings';
import { defaultRules, stringifyRules } from '../data/rules/stored';
import { createFakeHost, type FakeHost } from '../testing/fakeHost';
import { fillsText } from '../testing/fixtures/deepcharts';

const app = servedSuite();

const FILLS_DIR = '/home/user/Documents/Deepchart/Hist Fills';
const AT = Date.UTC(2025, 2, 14, 14, 30);
const roundTrip = fillsText([
  { time: AT, price: 21000, qty: 1 },
  { time: AT + 60_000, price: 21010, qty: -1 },
]);

async function hostWithFolder(files: Record<string, string>): Promise<FakeHost> {
  const host = createFakeHost();
  for (const [name, text] of Object.entries(files)) host.files.write(`${FILLS_DIR}/${name}`, text);
  const db = await openDb(host.sql, 'sqlite:tavlo.db');
  await db.execute(UPSERT_SETTING, ['deepcharts.folder', JSON.stringify(FILLS_DIR)]);
  return host;
}

/** The built app on `host`; `rewriteBundle` edits the app's scripts on their way to the page. */
function open(host: FakeHost, rewriteBundle?: (code: string) => string): Promise<Page> {
  const prepare =
    rewriteBundle &&
    ((page: Page) =>
      page.route('**/assets/*.js', async (route) => {
        const response = await route.fetch();
        await route.fulfill({ response, body: rewriteBundle(await response.text()) });
      }));
  return app.open({ host, width: 1280, height: 800, prepare });
}

describe('the shell stays up', () => {
  it('ignores execution files named with an impossible day, even for an account with an activity rule', async () => {
    const host = await hostWithFolder({
      'Rithmic_ACC01_2025-03-14.fills': roundTrip,
      'Rithmic_ACC01_2025-13-45.fills': roundTrip.replaceAll(String(AT), String(AT + 3_600_000)),
      'Rithmic_ACC01_2025-02-30.fills': roundTrip.replaceAll(String(AT), String(AT + 7_200_000)),
    });
    const rules = stringifyRules({ ...defaultRules, inactivityTrades: 1, inactivityDays: 30 });
    await (
      await openDb(host.sql, 'sqlite:tavlo.db')
    ).execute(
      "INSERT INTO accounts (key, display_name, kind, hidden, rules) VALUES ('rithmic/acc01', 'ACC01', 'funded', 0, $1)",
      [rules],
    );
    const page = await open(host);

    await page.getByTestId('nav-item-trades').click();
    await expect.poll(() => page.getByTestId('trade-count').textContent()).toBe('1 trade');
    await page.getByTestId('nav-item-accounts').click();
    await expect.poll(() => page.getByTestId('main-area').getAttribute('data-view')).toBe('accounts');
    expect(await page.getByTestId('view-failure').count()).toBe(0);
    await page.context().close();
  });

  it('shows the failure of a throwing view in its place while the navigation keeps working', async () => {
    const host = await hostWithFolder({});
    const title = 'order:2,children:`Noticias`';
    const page = await open(host, (code) =>
      code.includes(title) ? code.replace(title, 'order:2,children:(()=>{throw new Error(`vista rota`)})()') : code,
    );

    await page.getByTestId('nav-item-news').click();
    const failure = page.getByTestId('view-failure');
    await failure.waitFor();
    expect(await failure.textContent()).toContain('Esta vista no se ha podido mostrar');
    expect(await failure.textContent()).toContain('Error: vista rota');

    await page.getByTestId('nav-item-accounts').click();
    await expect.poll(() => page.getByTestId('main-area').getAttribute('data-view')).toBe('accounts');
    expect(await failure.count()).toBe(0);

    await page.getByTestId('nav-item-news').click();
    await page.getByRole('button', { name: 'Ir al panel' }).click();
    await expect.poll(() => page.getByTestId('main-area').getAttribute('data-view')).toBe('dashboard');
    await page.context().close();
  });
});
