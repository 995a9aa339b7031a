// The share dialog in the built app on the demo data: the summary's and the status card's buttons open it with their
// card, the amount control follows the account size, "Copiar imagen" puts a 1080 x 1920 PNG on the clipboard and a
// cancelled save leaves no trace. Screenshots at both window sizes go to /tmp/share-dialog-*.png.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { servedSuite } from '../../testing/browserSuite';

const app = servedSuite();

async function openSummary(width: number, height: number): Promise<Page> {
  const page = await app.open({ demo: true, width });
  await page.setViewportSize({ width, height });
  await page.getByTestId('nav-item-dashboard').click();
  await page.getByTestId('dashboard-summary').waitFor();
  return page;
}

const dialog = (page: Page) => page.getByRole('dialog', { name: 'Compartir' });
const preview = (page: Page) => page.getByTestId('share-preview');

/** The dialog's opening transition has ended, so a screenshot shows it as the user sees it. */
const settled = (page: Page) =>
  page.evaluate(() => Promise.all(document.getAnimations().map((animation) => animation.finished)));

describe('share dialog', () => {
  it('shares the period from the tab row, copies a 1080 x 1920 PNG and forgets a cancelled save', async () => {
    const page = await openSummary(1440, 900);
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write'], { origin: app.url });
    const share = page.getByRole('tablist').getByRole('button', { name: 'Compartir' });
    await expect.poll(() => share.isEnabled(), { timeout: 30_000 }).toBe(true);
    await share.click();
    await preview(page).getByText('P&L neto ·').waitFor();
    expect(await dialog(page).getByRole('radio', { name: '%' }).isDisabled()).toBe(false);
    await settled(page);
    await page.screenshot({ path: '/tmp/share-dialog-1440.png' });

    await dialog(page).getByText('Ocultar').click();
    await expect.poll(() => preview(page).innerText()).not.toMatch(/\$/);

    await dialog(page).getByRole('button', { name: 'Copiar imagen' }).click();
    await page.getByText('Pégala en tu chat con Ctrl+V.').waitFor({ timeout: 30_000 });
    const size = await page.evaluate(async () => {
      const [item] = await navigator.clipboard.read();
      const bitmap = await createImageBitmap(await item!.getType('image/png'));
      return [bitmap.width, bitmap.height];
    });
    expect(size).toEqual([1080, 1920]);

    // The fake host's save chooser is cancelled: no notice, and both buttons work again.
    await dialog(page).getByRole('button', { name: 'Guardar PNG' }).click();
    await expect.poll(() => dialog(page).getByRole('button', { name: 'Guardar PNG' }).isEnabled()).toBe(true);
    expect(await dialog(page).getByRole('button', { name: 'Copiar imagen' }).isEnabled()).toBe(true);
    expect(await page.getByText('Guardada').count()).toBe(0);
    expect(await page.getByText('No se pudo guardar').count()).toBe(0);
    await page.close();
  });

  it('shares the calendar month and an account status at the small window size', async () => {
    const page = await openSummary(1100, 700);
    await page.getByTestId('month-calendar').getByRole('button', { name: 'Compartir' }).click();
    await preview(page).getByText('Racha máx.').waitFor();
    await settled(page);
    await page.screenshot({ path: '/tmp/share-dialog-1100.png' });
    await page.keyboard.press('Escape');
    await expect.poll(() => dialog(page).count()).toBe(0);

    await page.getByRole('tab', { name: 'Estado de cuentas' }).click();
    await page.getByRole('button', { name: 'Compartir' }).first().click();
    await preview(page).getByText('Estado de la cuenta').waitFor();
    expect(await dialog(page).getByRole('radio', { name: '%' }).isDisabled()).toBe(true);
    await dialog(page).getByText('Para mostrar %, pon el tamaño de la cuenta en Cuentas.').waitFor();
    await settled(page);
    await page.screenshot({ path: '/tmp/share-dialog-account.png' });
    await page.close();
  });
});
