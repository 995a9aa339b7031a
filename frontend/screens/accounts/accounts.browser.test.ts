import { join } from 'node:path';
import { type Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { servedSuite } from '../../testing/browserSuite';
import { createFakeHost, installFakeHost, type FakeHost } from '../../testing/fakeHost';
import { roundTrips } from '../../testing/fixtures/deepchartsFolder';
import { serveHarness } from './testing/serveHarness';

const PICKED = '/home/user/Documents/Deepchart';
const SHOTS = process.env.TAVLO_SHOTS;

const app = servedSuite(serveHarness);

/** A program start: a fresh web view (empty local storage) on the same database and files. */
async function start(host: FakeHost): Promise<Page> {
  const page = await (await app.browser.newContext({ viewport: { width: 1440, height: 900 } })).newPage();
  page.setDefaultTimeout(10_000);
  page.on('dialog', (dialog) => void dialog.accept());
  await installFakeHost(page, host);
  // The dev server compiles the page's modules on their first request, which takes long on a busy machine.
  await page.goto(app.url, { timeout: 60_000 });
  await page.getByRole('heading', { name: 'Cuentas' }).waitFor();
  return page;
}

function hostWithDeepCharts({ history = true } = {}): FakeHost {
  const host = createFakeHost({
    commands: { 'plugin:dialog|open': () => PICKED },
  });
  const fills = `${PICKED}/Hist Fills`;
  // One account under two connections (renamed connection), and one more account.
  host.files.write(`${fills}/Live1_PA-0001_2024-03-04.fills`, roundTrips(Date.UTC(2024, 2, 4, 15), 3));
  host.files.write(`${fills}/Live2_PA-0001_2024-05-06.fills`, roundTrips(Date.UTC(2024, 4, 6, 15), 2));
  host.files.write(`${fills}/Live1_ACC02_2024-05-07.fills`, roundTrips(Date.UTC(2024, 4, 7, 15), 4));
  if (history) host.files.addFolder(`${PICKED}/Trading Account`, true);
  return host;
}

const storedRow = (host: FakeHost, key: string) =>
  host.sql.select('sqlite:tavlo.db', 'SELECT * FROM accounts WHERE key = $1', [key]).then((rows) => rows[0]);

const shot = async (page: Page, name: string) => {
  if (SHOTS) await page.screenshot({ path: join(SHOTS, name), fullPage: true });
};

const accountRow = (page: Page, key: string) => page.getByRole('row').filter({ hasText: key });

async function typeInto(page: Page, field: ReturnType<Page['getByLabel']>, text: string) {
  await field.fill('');
  await field.pressSequentially(text);
  await page.keyboard.press('Tab');
}

describe('accounts page', () => {
  it('connects the folder, names, sizes, sets rules, removes and answers a merge suggestion, all kept across a restart', async () => {
    const host = hostWithDeepCharts();
    let page = await start(host);
    await page.getByText('¿Qué carpeta elijo?').waitFor();
    expect(await page.getByRole('table').count()).toBe(0);
    await shot(page, 'accounts-empty.png');

    await page.getByRole('button', { name: 'Conectar carpeta' }).click();
    await page.getByText(`${PICKED}/Hist Fills · última lectura`).waitFor();
    await page.getByText('¿Es la misma cuenta?').waitFor();
    expect(await page.getByText('¿Qué carpeta elijo?').count()).toBe(0);
    expect(await page.getByText('Falta el historial de DeepCharts').count()).toBe(0);
    await expect.poll(() => page.getByRole('button', { name: 'Unir con PA-0001 · live1' }).count()).toBe(1);
    await page.getByRole('button', { name: 'No, son distintas' }).click();
    expect(await page.getByText('¿Es la misma cuenta?').count()).toBe(0);

    const acc02 = accountRow(page, 'live1/acc02');
    await typeInto(page, acc02.getByLabel('Nombre de la cuenta'), 'Mi cuenta');
    await page.getByText('live1/acc02').waitFor();
    await expect.poll(() => storedRow(host, 'live1/acc02')).toMatchObject({ display_name: 'Mi cuenta' });
    await typeInto(page, acc02.getByLabel('Tamaño ($)'), '50.000');
    await expect.poll(() => storedRow(host, 'live1/acc02')).toMatchObject({ size: 50000 });
    await typeInto(page, acc02.getByLabel('Comisión ($/contrato)'), '1,1');
    await expect.poll(() => storedRow(host, 'live1/acc02')).toMatchObject({ commission_rt: 1.1 });
    await acc02.getByLabel('Tipo', { exact: true }).click();
    await page.getByRole('option', { name: 'Fondeada' }).click();
    await expect.poll(() => storedRow(host, 'live1/acc02')).toMatchObject({ kind: 'funded' });

    await acc02.getByRole('button', { name: 'Añadir reglas' }).click();
    const dialog = page.getByRole('dialog', { name: 'Reglas de Mi cuenta' });
    await dialog.waitFor();
    expect(await dialog.getByRole('button', { name: 'Quitar reglas' }).count()).toBe(0);
    await dialog.getByText('Ej.: $50.100,00 (inicial + 100). Vacío = no se para.').waitFor();
    // Fields of one row line up although their labels and descriptions take different heights.
    for (const row of [
      ['Saldo inicial $', 'Contar desde', 'Colchón para cobrar (buffer) $'],
      ['Pérdida diaria máxima $', 'Comisión $ por contrato (ida y vuelta)', 'Contratos máximos'],
    ]) {
      // Polled: the dialog's opening transition and late font loading move the fields for a moment.
      const bottoms = () =>
        Promise.all(
          row.map((label) =>
            dialog
              .getByLabel(label)
              .boundingBox()
              .then((box) => box!.y + box!.height),
          ),
        );
      await expect.poll(async () => new Set(await bottoms()).size, { message: row.join(' / ') }).toBe(1);
    }
    expect(await dialog.getByLabel('El trailing se para en el saldo de $').isDisabled()).toBe(true);
    await typeInto(page, dialog.getByLabel('Drawdown máximo $'), '2.000');
    await dialog.getByLabel('Tipo de drawdown').click();
    await page.getByRole('option', { name: 'Trailing al cierre del día (EOD)' }).click();
    await typeInto(page, dialog.getByLabel('El trailing se para en el saldo de $'), '50.100');
    await typeInto(page, dialog.getByLabel('Pérdida diaria máxima $'), '1.250,5');
    await shot(page, 'rules-editor-top.png');
    await dialog.getByRole('switch', { name: 'El contrato tiene tope por payout' }).check();
    await typeInto(page, dialog.getByLabel('1.º payout', { exact: true }), '1.000');
    await dialog.getByRole('button', { name: 'Añadir otro payout al contrato' }).click();
    await dialog.getByRole('button', { name: 'Añadir otro payout al contrato' }).click();
    await dialog.getByLabel('2.º payout', { exact: true }).fill('');
    await typeInto(page, dialog.getByLabel('3.º payout', { exact: true }), '2.000');
    await dialog.getByRole('button', { name: 'Apuntar un cobro' }).click();
    await dialog.getByRole('button', { name: 'Apuntar un cobro' }).click();
    await typeInto(page, dialog.getByLabel('Importe del 1.º cobro'), '750');
    await shot(page, 'rules-editor-payouts.png');
    await dialog.getByRole('button', { name: 'Guardar' }).click();
    await dialog.waitFor({ state: 'hidden' });
    const saved = JSON.parse(((await storedRow(host, 'live1/acc02')) as { rules: string }).rules);
    expect(saved).toMatchObject({
      maxDrawdown: 2000,
      drawdownType: 'eod',
      trailLockAt: 50100,
      dailyLossLimit: 1250.5,
      payoutCaps: [1000, 2000],
      payouts: [{ amount: 750 }],
    });
    expect(Object.keys(saved)[0]).toBe('startBalance');
    await acc02.getByRole('button', { name: 'Reglas', exact: true }).waitFor();

    await accountRow(page, 'live2/pa-0001').getByRole('button', { name: 'Quitar la cuenta de Tavlo' }).click();
    await page.getByText('Cuentas quitadas').waitFor();
    await expect.poll(() => storedRow(host, 'live2/pa-0001')).toMatchObject({ hidden: 2 });
    await shot(page, 'accounts-edited.png');
    await page.context().close();

    page = await start(host);
    await page.getByText(`${PICKED}/Hist Fills · última lectura`).waitFor();
    const again = accountRow(page, 'live1/acc02');
    await again.getByRole('button', { name: 'Reglas', exact: true }).waitFor();
    expect(await again.getByLabel('Nombre de la cuenta').inputValue()).toBe('Mi cuenta');
    expect(await again.getByLabel('Tamaño ($)').inputValue()).toBe('50.000');
    expect(await again.getByLabel('Comisión ($/contrato)').inputValue()).toBe('1,1');
    expect(await again.getByLabel('Tipo', { exact: true }).inputValue()).toBe('Fondeada');
    expect(await page.getByText('¿Es la misma cuenta?').count()).toBe(0);
    await page.getByRole('button', { name: 'Recuperar' }).click();
    await accountRow(page, 'live2/pa-0001').waitFor();
    expect(await page.getByText('Cuentas quitadas').count()).toBe(0);
    await expect.poll(() => storedRow(host, 'live2/pa-0001')).toMatchObject({ hidden: 0 });

    await page.getByRole('button', { name: 'Desconectar' }).click();
    await page.getByRole('button', { name: 'Conectar carpeta' }).waitFor();
    await page.getByText('¿Qué carpeta elijo?').waitFor();
    await page.context().close();
  });

  it('stores the amounts of the rules dialog exactly as they are typed, key by key', async () => {
    const host = hostWithDeepCharts();
    const page = await start(host);
    await page.getByRole('button', { name: 'Conectar carpeta' }).click();
    const acc02 = accountRow(page, 'live1/acc02');
    await acc02.waitFor();
    const dialog = page.getByRole('dialog');

    /** Opens the dialog, types each amount into its field as a user does, and saves. */
    async function typeRules(amounts: [label: string, typed: string][]) {
      await acc02.getByRole('button', { name: /reglas/i }).click();
      await dialog.waitFor();
      await dialog.getByText('Fondeada', { exact: true }).click();
      for (const [label, typed] of amounts) {
        await dialog.getByLabel(label).fill('');
        await dialog.getByLabel(label).focus();
        await page.keyboard.type(typed);
        expect(await dialog.getByLabel(label).inputValue(), label).toBe(typed);
      }
      await dialog.getByRole('button', { name: 'Guardar' }).click();
      await dialog.waitFor({ state: 'hidden' });
      const row = (await storedRow(host, 'live1/acc02')) as { commission_rt: number; rules: string };
      return { commission: row.commission_rt, rules: JSON.parse(row.rules) };
    }

    // Decimals that start with a zero or end in one are where a half-typed "1,0" used to lose its comma.
    expect(
      await typeRules([
        ['Comisión $ por contrato (ida y vuelta)', '1,04'],
        ['Drawdown máximo $', '2.000,00'],
        ['Pérdida diaria máxima $', '1.250,05'],
        ['Payout mínimo $', '500,50'],
      ]),
    ).toMatchObject({ commission: 1.04, rules: { maxDrawdown: 2000, dailyLossLimit: 1250.05, payoutMin: 500.5 } });
    expect(await typeRules([['Comisión $ por contrato (ida y vuelta)', '1,10']])).toMatchObject({ commission: 1.1 });
    await page.context().close();
  });

  it('merges by the suggestion, offers only unmerged accounts to merge into, and warns without the history folder', async () => {
    const host = hostWithDeepCharts({ history: false });
    const page = await start(host);
    await page.getByRole('button', { name: 'Conectar carpeta' }).click();
    await page.getByText('Falta el historial de DeepCharts').waitFor();
    await page.getByText('No encuentro la carpeta "Trading Account" junto a "Hist Fills".', { exact: false }).waitFor();

    // An emptied name shows the default label again, also when no name was stored; a negative size stops at 0.
    const acc02 = accountRow(page, 'live1/acc02');
    const name = acc02.getByLabel('Nombre de la cuenta');
    await typeInto(page, name, '');
    expect(await name.inputValue()).toBe('ACC02 · live1');
    await typeInto(page, acc02.getByLabel('Tamaño ($)'), '-5');
    await expect.poll(() => storedRow(host, 'live1/acc02')).toMatchObject({ size: 0, display_name: null });

    // In the narrowest window the table scrolls sideways rather than breaking its titles and key lines.
    await page.setViewportSize({ width: 1100, height: 700 });
    const wrapped = await page.locator('th, td p').evaluateAll((cells) =>
      cells
        .filter((cell) => {
          const text = document.createRange();
          text.selectNodeContents(cell);
          return new Set([...text.getClientRects()].map((line) => Math.round(line.top))).size > 1;
        })
        .map((cell) => cell.textContent),
    );
    expect(wrapped).toEqual([]);

    await page.getByRole('button', { name: 'Unir con PA-0001 · live1' }).click();
    await expect.poll(() => storedRow(host, 'live2/pa-0001')).toMatchObject({ merged_into: 'live1/pa-0001' });
    const merged = accountRow(page, 'live2/pa-0001');
    await merged.getByText('unida').waitFor();
    expect(await page.getByText('¿Es la misma cuenta?').count()).toBe(0);
    expect(await merged.getByRole('button', { name: /reglas/i }).count()).toBe(0);
    expect(await merged.getByLabel('Tipo', { exact: true }).isDisabled()).toBe(true);

    await accountRow(page, 'live1/acc02').getByLabel('Unir con').click();
    const options = await page.getByRole('option').allTextContents();
    expect(options).toEqual(['PA-0001 · live1']);
    await page.keyboard.press('Escape');

    // The switch's input sits under its drawn track.
    await merged.getByRole('switch', { name: 'Visible en los filtros' }).click({ force: true });
    await expect.poll(() => storedRow(host, 'live2/pa-0001')).toMatchObject({ hidden: 1 });
    await expect.poll(() => merged.evaluate((row) => getComputedStyle(row).opacity)).toBe('0.5');
    await merged.getByLabel('Unir con').click();
    await page.getByRole('option', { name: 'PA-0001 · live1' }).click();
    await expect.poll(() => storedRow(host, 'live2/pa-0001')).toMatchObject({ merged_into: null });
    await page.getByText('¿Es la misma cuenta?').waitFor();
    await page.context().close();
  });
});
