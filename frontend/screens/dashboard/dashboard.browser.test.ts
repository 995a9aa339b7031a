import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { type Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { servedSuite } from '../../testing/browserSuite';
import { transitionsDone } from '../../testing/chromium';

const app = servedSuite();

const shot = (page: Page, name: string) =>
  page.screenshot({ path: join(tmpdir(), `dashboard-${name}.png`), fullPage: true });
const tile = (page: Page, key: string) => page.getByTestId(`kpi-${key}`);
const tileText = async (page: Page, key: string) => (await tile(page, key).textContent()) ?? '';
const view = (page: Page) => page.getByTestId('main-area').getAttribute('data-view');

const openApp = (demo: boolean, width = 1600): Promise<Page> => app.open({ demo, width });

async function openDashboard(page: Page): Promise<void> {
  await page.getByTestId('nav-item-dashboard').click();
  await expect.poll(() => view(page)).toBe('dashboard');
  await page.getByTestId('dashboard-summary').waitFor();
}

describe('dashboard summary on the demo data', () => {
  it('shows the tiles, curves and calendar, follows the unit, the period and the tabs, and opens a day in the journal', async () => {
    const page = await openApp(true);
    await openDashboard(page);
    await expect.poll(() => tileText(page, 'net'), { timeout: 30_000 }).not.toContain('0 trades');
    expect(await page.locator('[data-testid^="kpi-"]').count()).toBe(12);
    expect(await tileText(page, 'net')).toMatch(/\$[\d.]+,\d\d/);
    expect(await tileText(page, 'winRate')).toMatch(/\d+%/);
    expect(await tileText(page, 'streaks')).toMatch(/Media .* · actual/);
    await page.getByTestId('pnl-curve').locator('.recharts-area').waitFor();
    expect(await page.getByTestId('pnl-daily').locator('.recharts-bar-rectangle').count()).toBeGreaterThan(20);
    // Both charts rule their values with horizontal lines only.
    for (const chart of ['pnl-curve', 'pnl-daily']) {
      const grid = page.getByTestId(chart).locator('.recharts-cartesian-grid');
      expect(await grid.locator('.recharts-cartesian-grid-horizontal line').count(), chart).toBeGreaterThan(2);
      expect(await grid.locator('.recharts-cartesian-grid-vertical line').count(), chart).toBe(0);
    }
    await shot(page, 'summary');

    // Units: percent of the accounts' size, then R, which needs the value of 1R.
    await page.getByText('%', { exact: true }).click();
    await expect.poll(() => tileText(page, 'net')).toMatch(/[+-]?\d+,\d\d %/);
    await page.getByText('R', { exact: true }).click();
    await page.getByText('Indica cuántos $ es 1R para ver los importes en R.').waitFor();
    expect(await tileText(page, 'net')).toMatch(/\$/);
    await page.getByLabel('Valor de 1R').fill('250');
    await expect.poll(() => tileText(page, 'net')).toMatch(/ R\d/);
    expect(await page.getByText('Indica cuántos $ es 1R para ver los importes en R.').count()).toBe(0);
    expect(
      await page.evaluate(() => [
        localStorage.getItem('tavlo.dashboard.unit'),
        localStorage.getItem('tavlo.dashboard.rValue'),
      ]),
    ).toEqual(['"r"', '250']);
    await shot(page, 'unit-r');
    await page.getByText('$', { exact: true }).click();

    // Perfect mode recomputes the figures without the marked mistakes.
    const realNet = await tileText(page, 'net');
    await page.getByRole('switch', { name: 'Modo perfecto' }).click();
    await expect.poll(() => tileText(page, 'net')).not.toBe(realNet);
    await page.getByRole('switch', { name: 'Modo perfecto' }).click();
    await expect.poll(() => tileText(page, 'net')).toBe(realNet);

    // The trend view: every tile shows its means and its daily line.
    await page.locator('svg[aria-label="Evolución"]').click();
    await expect.poll(() => page.getByTestId('sparkline').count()).toBe(12);
    expect(await tileText(page, 'net')).toContain('P&L neto · media diaria');
    expect(await tileText(page, 'streaks')).toContain('Rachas · media por racha');
    expect(await tileText(page, 'avgWinLoss')).toMatch(/G: Mín\. .* · Máx\. /);
    await shot(page, 'trend');
    await page.locator('svg[aria-label="Cifras"]').click();
    await expect.poll(() => page.getByTestId('sparkline').count()).toBe(0);

    // Period: a custom range from the quick choices shows its label on the switch.
    const allNet = await tileText(page, 'net');
    await page.getByText('Personalizado', { exact: true }).click();
    await page.getByTestId('period-popover').waitFor();
    await transitionsDone(page);
    await shot(page, 'period-popover');
    await page.getByRole('button', { name: 'Últimos 30 días' }).click();
    await page.getByTestId('period-popover').waitFor({ state: 'hidden' });
    await expect.poll(() => page.getByText(/^\d+ \w{3} \d\d – \d+ \w{3} \d\d$/).count()).toBe(1);
    await expect.poll(() => tileText(page, 'net')).not.toBe(allNet);
    await page.getByText('Todo', { exact: true }).click();
    await expect.poll(() => tileText(page, 'net')).toBe(allNet);

    // The calendar: a month back holds demo trades; a day with a result opens the journal on that day.
    const calendar = page.getByTestId('month-calendar');
    expect(await calendar.getByTestId('news-icon').count()).toBeGreaterThan(0);
    await calendar.getByRole('button', { name: 'Mes anterior' }).click();
    expect(await calendar.getByText('Semana 1', { exact: true }).count()).toBe(1);
    const heads = await calendar
      .locator('p')
      .filter({ hasText: /^(Lun|Mar|Mié|Jue|Vie|Sáb|Dom|Semana)$/ })
      .allTextContents();
    expect(heads).toEqual(['Lun', 'Mar', 'Mié', 'Jue', 'Vie', 'Sáb', 'Dom', 'Semana']);
    const traded = calendar.locator('[data-testid^="day-"]').filter({ hasText: 'trades ·' });
    expect(await traded.count()).toBeGreaterThan(5);
    // The demo's marked mistakes lie some months back.
    for (let back = 0; back < 5 && (await calendar.getByTestId('mistake-dot').count()) === 0; back += 1) {
      await calendar.getByRole('button', { name: 'Mes anterior' }).click();
    }
    expect(await calendar.getByTestId('mistake-dot').count()).toBeGreaterThan(0);
    await shot(page, 'calendar');
    await traded.first().click();
    await expect.poll(() => view(page)).toBe('journal');

    // Back on the dashboard the summary is mounted afresh; a tab change unmounts it.
    await openDashboard(page);
    await page.getByRole('tab', { name: 'Estado de cuentas' }).click();
    expect(await page.getByTestId('dashboard-summary').count()).toBe(0);
    expect(await page.evaluate(() => localStorage.getItem('tavlo.dashboard.tab'))).toBe('"accounts"');
    await page.getByRole('tab', { name: 'Resumen' }).click();
    await page.getByTestId('dashboard-summary').waitFor();
    await page.context().close();
  });
});

describe('dashboard summary without trades', () => {
  it('shows zero dollars over no trades, dashes and the hints', async () => {
    const page = await openApp(false, 1280);
    await openDashboard(page);
    expect(await tileText(page, 'net')).toContain('$0,00');
    expect(await tileText(page, 'net')).toContain('0 trades');
    expect(await tileText(page, 'alpha')).toContain('Alfa vs activo');
    expect(await tileText(page, 'alpha')).toContain('Pon el tamaño de la cuenta');
    expect(await tileText(page, 'profitFactor')).toContain('—');
    expect(await page.getByTestId('month-total').textContent()).toBe('$0,00');
    for (const chart of ['pnl-curve', 'pnl-daily']) {
      expect(await page.getByTestId(chart).textContent(), chart).toContain('Aún no hay trades en este periodo.');
    }
    await shot(page, 'empty');
    await page.context().close();
  });
});
