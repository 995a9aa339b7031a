import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { type Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { servedSuite } from '../../testing/browserSuite';
import { openDb } from '../../data/db/db';
import { UPSERT_SETTING } from '../../data/db/settings';
import { normalizeNews } from '../../data/news/normalize';
import { createFakeHost, installFakeHost, type FakeHost } from '../../testing/fakeHost';
import { fillsText } from '../../testing/fixtures/deepcharts';

const FILLS_DIR = '/home/user/Documents/Deepchart/Hist Fills';
// Wednesday 12 March 2025, 13:20 in Madrid: ten minutes before the CPI release.
const NOW = Date.parse('2025-03-12T12:20:00Z');
const MINUTE = 60_000;

const app = servedSuite();

const item = (title: string, date: string, impact = 'High', country = 'USD') => ({
  title,
  country,
  date,
  impact,
  forecast: impact === 'High' ? '0.3%' : '',
  previous: '0.5%',
});

/** This week's calendar, as the feed serves it. */
const thisWeek = [
  item('JOLTS Job Openings', '2025-03-11T10:00:00-04:00'),
  // 18:30 in Chicago: it belongs to the next trading day.
  item('Fed Chair Speaks', '2025-03-11T19:30:00-04:00'),
  item('CPI m/m', '2025-03-12T08:30:00-04:00'),
  item('Core CPI m/m', '2025-03-12T08:30:00-04:00'),
  item('Retail Sales m/m', '2025-03-13T08:30:00-04:00', 'Medium'),
  item('ECB Press Conference', '2025-03-13T09:45:00-04:00', 'High', 'EUR'),
  item('Bank Holiday', '2025-03-14T00:00:00-04:00', 'Holiday'),
];

/** Weeks stored by earlier runs. */
const lastWeek = [
  item('ISM Services PMI', '2025-03-03T10:00:00-05:00'),
  item('ISM Services PMI', '2025-03-04T10:00:00-05:00'),
  item('ISM Services PMI', '2025-03-05T10:00:00-05:00'),
  item('Unemployment Claims', '2025-03-06T08:30:00-05:00'),
];

/** One MNQ round trip at 10:00 Chicago that nets `pnl` dollars (2 dollars a point, no commission). */
const roundTrip = (day: string, pnl: number) =>
  fillsText([
    { time: Date.parse(`${day}T15:00:00Z`), price: 20000, qty: 1 },
    { time: Date.parse(`${day}T15:01:00Z`), price: 20000 + pnl / 2, qty: -1 },
  ]);

/** Two accounts with trades, last week's calendar stored and this week's served by the feed. */
async function hostWithHistory(): Promise<FakeHost> {
  const feed = { status: 200, statusText: 'OK', url: '', headers: [], body: JSON.stringify(thisWeek) };
  const host = createFakeHost({
    commands: { 'plugin:http|fetch': () => feed },
  });
  const trades: Array<[string, string, number]> = [
    ['ACC01', '2025-03-03', 100],
    ['ACC01', '2025-03-04', 200],
    ['ACC01', '2025-03-05', 150],
    ['ACC01', '2025-03-06', -300],
    ['ACC01', '2025-03-11', -50],
    ['ACC02', '2025-03-11', 80],
  ];
  for (const [account, day, pnl] of trades)
    host.files.write(`${FILLS_DIR}/Rithmic_${account}_${day}.fills`, roundTrip(day, pnl));
  const db = await openDb(host.sql, 'sqlite:tavlo.db');
  await db.execute(UPSERT_SETTING, ['deepcharts.folder', JSON.stringify(FILLS_DIR)]);
  const rows = normalizeNews(lastWeek);
  await db.execute(
    'INSERT INTO news_events SELECT value->>0, value->>1, value->>2, value->>3, value->>4, value->>5, value->>6, value->>7, value->>8 FROM json_each($1)',
    [
      JSON.stringify(
        rows.map((r) => [r.id, r.title, r.currency, r.impact, r.time, r.all_day, r.forecast, r.previous, r.actual]),
      ),
    ],
  );
  return host;
}

async function openNews(host: FakeHost): Promise<Page> {
  const context = await app.browser.newContext({ viewport: { width: 1280, height: 900 }, timezoneId: 'Europe/Madrid' });
  const page = await context.newPage();
  page.setDefaultTimeout(10_000);
  await page.clock.install({ time: NOW });
  await installFakeHost(page, host);
  await page.goto(app.url);
  await page.getByTestId('nav-item-news').click();
  await page.getByRole('heading', { name: 'Noticias', level: 2 }).waitFor();
  return page;
}

const numberColor = (page: Page) =>
  page.getByTestId('next-news-left').evaluate((el) => (el as HTMLElement).style.color);
const texts = (page: Page, testId: string) => page.getByTestId(testId).allTextContents();
const shot = (page: Page, name: string) => page.screenshot({ path: join(tmpdir(), name), fullPage: true });

describe('news page', () => {
  it('lists the week with the user filters, counts down to the next release and rates each event', async () => {
    const host = await hostWithHistory();
    const page = await openNews(host);
    await page.getByTestId('news-table').waitFor();

    expect(await page.getByTestId('news-week').textContent()).toBe('10 mar – 16 mar 2025');
    expect(await page.getByTestId('news-status').textContent()).toMatch(/^Actualizado 12\/03, 13:20:\d\d$/);
    expect(await page.getByRole('button', { name: 'Esta semana' }).count()).toBe(0);
    // USD with high impact and holidays: the medium release and the EUR one stay out.
    await expect
      .poll(() => texts(page, 'news-day'))
      .toEqual(['Martes 11 de marzoTu día $30,00', 'Miércoles 12 de marzo', 'Viernes 14 de marzo']);
    const rows = await texts(page, 'news-event');
    expect(rows).toHaveLength(5);
    expect(rows[0]).toBe('15:00USDJOLTS Job Openings0.3%0.5%');
    expect(rows[1]).toBe('00:30USDFed Chair Speaks0.3%0.5%');
    expect(rows[2]).toMatch(/^13:30en (10:00|09:\d\d)USDCPI m\/m0.3%0.5%$/);
    expect(rows[4]).toBe('Todo el díaUSDBank Holiday—0.5%');

    const banner = page.getByTestId('next-news');
    expect(await banner.getAttribute('data-state')).toBe('soon');
    expect(await page.getByTestId('next-news-titles').textContent()).toBe('USD · CPI m/m  |  USD · Core CPI m/m');
    expect(await banner.textContent()).toContain('Próxima noticia · mié. 12, 13:30');
    expect(await page.getByTestId('next-news-left').textContent()).toMatch(/^(10:00|09:\d\d)$/);
    expect(await numberColor(page)).toContain('orange');
    await shot(page, 'news-page.png');
    await banner.screenshot({ path: join(tmpdir(), 'news-banner.png') });

    // Better on the ISM days; one-day titles are "few", listed last.
    const edgeRows = page.getByTestId('news-edges').locator('tbody tr');
    expect(await edgeRows.allTextContents()).toEqual([
      'ISM Services PMI3100%$150,00',
      'JOLTS Job Openings1100%$30,00',
      'Unemployment Claims10%-$300,00',
    ]);
    expect(await edgeRows.first().locator('[data-verdict]').getAttribute('data-verdict')).toBe('better');
    await edgeRows.nth(1).locator('[data-verdict]').hover();
    await expect
      .poll(() => page.getByRole('tooltip').textContent())
      .toBe('Solo 1 día operado con esta noticia (hacen falta 3)');

    // Choosing one account compares only its days.
    await page.getByPlaceholder('Todas las cuentas').click();
    await page.getByRole('option', { name: /ACC02/ }).click();
    await expect.poll(() => texts(page, 'news-day')).toContain('Martes 11 de marzoTu día $80,00');
    await expect.poll(() => localStorageOf(page, 'tavlo.news.account')).toBe('"rithmic/acc02"');

    // The release stays two minutes after its time as "Ahora".
    await page.clock.fastForward(11 * MINUTE);
    await expect.poll(() => page.getByTestId('next-news-left').textContent()).toBe('Ahora');
    expect(await numberColor(page)).toContain('red');
    // Then it goes, and neither the medium release nor the holiday takes its place.
    await page.clock.fastForward(2 * MINUTE);
    await expect.poll(() => page.getByTestId('next-news').count()).toBe(0);
    await page.context().close();
  });

  it('moves between weeks and empties the week and the banner when every impact is off', async () => {
    const host = await hostWithHistory();
    const page = await openNews(host);
    await page.getByTestId('news-table').waitFor();
    await page.getByTestId('news-edges').screenshot({ path: join(tmpdir(), 'news-edges.png') });

    await page.getByRole('button', { name: 'Semana siguiente' }).click();
    expect(await page.getByTestId('news-week').textContent()).toBe('17 mar – 23 mar 2025');
    expect(await page.getByTestId('news-week-empty').textContent()).toBe(
      'El calendario de esa semana aún no está publicado.',
    );

    await page.getByRole('button', { name: 'Semana anterior' }).click();
    await page.getByRole('button', { name: 'Semana anterior' }).click();
    expect(await page.getByTestId('news-week').textContent()).toBe('3 mar – 9 mar 2025');
    expect(await texts(page, 'news-day')).toEqual([
      'Lunes 3 de marzoTu día $100,00',
      'Martes 4 de marzoTu día $200,00',
      'Miércoles 5 de marzoTu día $150,00',
      'Jueves 6 de marzoTu día -$300,00',
    ]);
    await page.getByRole('button', { name: 'Esta semana' }).click();
    expect(await page.getByTestId('news-week').textContent()).toBe('10 mar – 16 mar 2025');
    expect(await page.getByRole('button', { name: 'Esta semana' }).count()).toBe(0);

    await page.getByText('Alto', { exact: true }).click();
    await page.getByText('Festivo', { exact: true }).click();
    await expect
      .poll(() => page.getByTestId('news-week-empty').textContent())
      .toBe(
        'No hay noticias guardadas para esta semana con estos filtros. Tavlo guarda el calendario desde que lo instalas, así que las semanas anteriores pueden estar vacías.',
      );
    expect(await page.getByTestId('next-news').count()).toBe(0);
    expect(await page.getByTestId('news-edges-empty').count()).toBe(1);
    expect(await localStorageOf(page, 'tavlo.news.impacts')).toBe('[]');
    await page.context().close();
  });

  it('shows the failed feed in red while nothing is stored, and a spinner while the button refreshes', async () => {
    let answer: Promise<void> = Promise.resolve();
    const host = createFakeHost({
      commands: {
        'plugin:http|fetch': async (args) => {
          await answer;
          throw `url not allowed on the configured scope: ${String(args.url)}`;
        },
      },
    });
    const page = await openNews(host);

    await expect.poll(() => page.getByTestId('news-status').textContent()).toBe('Sin conexión con el calendario');
    expect(await page.getByTestId('news-error').textContent()).toBe(
      'url not allowed on the configured scope: https://nfs.faireconomy.media/ff_calendar_thisweek.json',
    );
    expect(await page.getByTestId('news-error').evaluate((el) => (el as HTMLElement).style.color)).toContain('red');
    expect(await page.getByTestId('next-news').count()).toBe(0);
    await shot(page, 'news-failed-feed.png');

    let release = () => {};
    answer = new Promise((resolve) => (release = resolve));
    const refreshButton = page.getByRole('button', { name: 'Actualizar' });
    await refreshButton.click();
    await expect.poll(() => refreshButton.getAttribute('data-loading')).toBe('true');
    expect(await refreshButton.isDisabled()).toBe(true);
    release();
    await expect.poll(() => refreshButton.isDisabled()).toBe(false);
    await page.context().close();
  });

  it('imports a calendar file into the history and reports a file it cannot read', async () => {
    let picked: string | null = null;
    const host = createFakeHost({
      commands: { 'plugin:dialog|open': () => picked },
    });
    host.files.write(
      '/home/user/cal.csv',
      'Date,Title,Country,Impact\n2025-03-10 08:30:00-04,NFP,USD,High\n2025-03-11 08:30:00-04,CPI,USD,High\n',
    );
    host.files.write('/home/user/bad.csv', 'date;title;country;impact\n');
    const page = await openNews(host);
    const importButton = page.getByRole('button', { name: 'Importar histórico de noticias (CSV o JSON)' });

    // Cancelling the dialog does nothing.
    await importButton.click();
    await expect.poll(() => host.calls.filter((call) => call.cmd === 'plugin:dialog|open').length).toBe(1);
    expect(host.calls.find((call) => call.cmd === 'plugin:dialog|open')?.args).toEqual({
      title: 'Histórico de noticias (CSV o JSON)',
      multiple: false,
      filters: [{ name: 'Calendario', extensions: ['csv', 'json'] }],
    });

    picked = '/home/user/cal.csv';
    await importButton.click();
    await page.getByText('2 eventos añadidos al histórico.').waitFor();
    expect(await page.getByText('Noticias importadas').count()).toBe(1);
    await expect.poll(() => texts(page, 'news-event')).toEqual(['13:30USDNFP——', '13:30USDCPI——']);
    expect(await page.getByTestId('news-error').count()).toBe(0);

    picked = '/home/user/bad.csv';
    await importButton.click();
    await page.getByText('Error: El CSV necesita las columnas date, title, country e impact').waitFor();
    expect(await page.getByText('No se pudo importar').count()).toBe(1);
    await page.context().close();
  });
});

const localStorageOf = (page: Page, key: string) => page.evaluate((name) => localStorage.getItem(name), key);
