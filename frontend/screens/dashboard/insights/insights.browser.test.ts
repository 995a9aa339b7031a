import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { servedSuite } from '../../../testing/browserSuite';

const app = servedSuite();

describe('insights panel on the demo data', () => {
  it('writes findings that follow the period but not perfect mode', async () => {
    const page = await app.open({ demo: true });
    await page.getByTestId('nav-item-dashboard').click();
    const panel = page.getByTestId('insights-panel');
    await panel.getByText('Análisis automático').waitFor();
    await expect.poll(() => panel.locator('[data-tone]').count(), { timeout: 30_000 }).toBeGreaterThan(0);
    const tones = await panel
      .locator('[data-tone]')
      .evaluateAll((rows) => rows.map((row) => row.getAttribute('data-tone')));
    expect(tones.every((tone) => tone === 'warn' || tone === 'good')).toBe(true);
    await panel.scrollIntoViewIfNeeded();
    await panel.screenshot({ path: join(tmpdir(), 'insights-panel.png') });

    // Perfect mode changes the figures but not the findings, which use each trade's own result.
    const findings = await panel.textContent();
    const realNet = await page.getByTestId('kpi-net').textContent();
    await page.getByRole('switch', { name: 'Modo perfecto' }).click();
    await expect.poll(() => page.getByTestId('kpi-net').textContent()).not.toBe(realNet);
    expect(await panel.textContent()).toBe(findings);

    // Another period gives other findings.
    await page.getByText('Personalizado', { exact: true }).click();
    await page.getByRole('button', { name: 'Últimos 7 días' }).click();
    await expect.poll(() => panel.textContent()).not.toBe(findings);
    await page.context().close();
  });
});
