import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { type Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { servedSuite } from '../../../testing/browserSuite';

const app = servedSuite();

async function openDemoDashboard(): Promise<Page> {
  const page = await app.open({ demo: true });
  await page.getByTestId('nav-item-dashboard').click();
  await page.getByTestId('dashboard-summary').waitFor();
  return page;
}

describe('tag performance and news impact on the demo data', () => {
  it('compares news days, ranks the tags by group and stores the group choice', async () => {
    const page = await openDemoDashboard();

    const news = page.getByTestId('news-impact');
    await news.waitFor({ timeout: 30_000 });
    await news.getByText('Resultado medio por semana, con y sin noticias').waitFor();
    expect(await page.getByTestId('news-impact-coverage').textContent()).toMatch(
      /^Noticias cargadas del \d+ \w{3} \d\d al \d+ \w{3} \d\d\./,
    );
    for (const label of [
      'Días con noticia',
      'Días sin noticia',
      'Semana',
      'Día medio',
      'Con noticia',
      'Sin noticia',
      'Noticias',
    ]) {
      expect(await news.getByText(label, { exact: true }).count()).toBeGreaterThan(0);
    }
    expect(await news.locator('[data-testid^="news-week-"]').count()).toBeGreaterThanOrEqual(4);
    expect(await news.getByTestId('news-week-1').textContent()).toMatch(/^1\.ªdías 1–7\$.*(día|días) · \d+ trades/);

    const tagsPanel = page.getByTestId('tag-performance');
    await tagsPanel.getByText('Rendimiento por etiqueta').waitFor();
    await expect
      .poll(() => tagsPanel.locator('[data-testid^="tag-row-"]').count(), { timeout: 30_000 })
      .toBeGreaterThan(3);
    for (const section of ['Setup', 'Contexto', 'Errores']) {
      expect(await tagsPanel.getByRole('cell', { name: section, exact: true }).count()).toBe(1);
    }
    expect(await tagsPanel.getByText('Día de noticias', { exact: true }).count()).toBe(1);
    await news.screenshot({ path: join(tmpdir(), 'tagnews-news.png') });
    await tagsPanel.screenshot({ path: join(tmpdir(), 'tagnews-tags.png') });

    // Narrow to one group: only its section stays, and the choice survives as a preference.
    await tagsPanel.getByLabel('Grupo de etiquetas').click();
    await page.getByRole('option', { name: 'Setup' }).click();
    await expect.poll(() => tagsPanel.getByRole('cell', { name: 'Errores', exact: true }).count()).toBe(0);
    expect(await tagsPanel.getByRole('cell', { name: 'Setup', exact: true }).count()).toBe(1);
    expect(await tagsPanel.getByText('Ruptura de rango', { exact: true }).count()).toBe(1);
    expect(await page.evaluate(() => localStorage.getItem('tavlo.dashboard.tagGroup'))).toMatch(/^"\d+"$/);
    await tagsPanel.screenshot({ path: join(tmpdir(), 'tagnews-setup.png') });
    await page.context().close();
  });
});
