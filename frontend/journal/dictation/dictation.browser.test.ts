// The dictation settings section in Chromium, over the fake host: an installation followed from its progress to
// "Dictado listo", the words typed key by key, and the layout at both window sizes.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { entrySuite } from '../../testing/browserSuite';
import { openDb } from '../../data/db/db';
import type { WhisperStatus } from '../../host/commands';
import { createFakeHost, installFakeHost, type FakeHost } from '../../testing/fakeHost';
import { ENGINE_SIZE } from './engineSize';

const entry = entrySuite('journal/dictation/dictation.browser.entry.tsx');

/** A host whose installation runs until the test finishes it, reporting the download the test sets. */
function installingHost() {
  const state: { status: WhisperStatus; finish?: () => void } = {
    status: { engine: false, models: [], downloading: null },
  };
  const host = createFakeHost({
    commands: {
      whisper_status: () => state.status,
      whisper_install: (args) =>
        new Promise((resolve) => {
          state.finish = () => {
            state.status = { engine: true, models: [String(args.modelId)], downloading: null };
            resolve(null);
          };
        }),
    },
  });
  return { host, state };
}

async function open(host: FakeHost, width: number, height: number): Promise<Page> {
  const page = await entry.open({ width, height }, (blank) => installFakeHost(blank, host));
  await page.getByText('Dictado por voz', { exact: true }).waitFor();
  return page;
}

const storedVoice = async (host: FakeHost) => {
  const rows = await (
    await openDb(host.sql, 'sqlite:tavlo.db')
  ).select<{ value: string }>("SELECT value FROM settings WHERE key = 'voice.settings'");
  return rows.length ? JSON.parse(rows[0]!.value) : null;
};

const mb = (bytes: number) => `${Math.floor(bytes / 1e6 + 0.5)} MB`;

describe('dictation settings section', () => {
  it('installs a model with progress, then uses it, and the microphone offers to record', async () => {
    const { host, state } = installingHost();
    const page = await open(host, 1440, 900);
    const small = page.getByRole('button', { name: `Descargar (${mb(190_085_487 + ENGINE_SIZE)})` });
    await small.click();

    state.status = { engine: false, models: [], downloading: Math.round((190_085_487 + ENGINE_SIZE) / 2) };
    const bar = page.getByRole('progressbar');
    await expect.poll(async () => Math.round(Number(await bar.getAttribute('aria-valuenow')))).toBe(50);
    await page.getByText('Descargando… no cierres Tavlo hasta que termine.').waitFor();
    expect(await page.getByRole('button', { name: /Descargar \(5\d\d MB\)/ }).isDisabled()).toBe(true);
    await page.screenshot({ path: '/tmp/dictation-installing-1440.png' });

    state.finish!();
    await page.getByText('Dictado listo').waitFor();
    await page.getByText('En uso').waitFor();
    expect(await bar.count()).toBe(0);
    expect(await storedVoice(host)).toMatchObject({ model: 'small' });
    expect(await page.getByRole('button', { name: 'Dictar por voz' }).getAttribute('title')).toBe(
      'Dictar por voz: pulsa, habla y vuelve a pulsar para escribirlo',
    );
    await page.close();
  });

  it('stores the words typed key by key when the field is left', async () => {
    const { host } = installingHost();
    const page = await open(host, 1100, 700);
    const field = page.getByLabel('Tus palabras');
    await field.click();
    await field.pressSequentially('VWAP, sweep de Londres;');
    await field.press('Enter');
    await field.pressSequentially('B&R al VAH, VWAP');
    await page.getByText('Idioma').click();
    await expect
      .poll(async () => (await storedVoice(host))?.glossary)
      .toEqual(['VWAP', 'sweep de Londres', 'B&R al VAH']);
    expect(await field.inputValue()).toBe('VWAP, sweep de Londres;\nB&R al VAH, VWAP');
    await page.getByText('Detectar').click();
    await expect.poll(async () => (await storedVoice(host))?.language).toBe('auto');
    await page.close();
  });

  it.each([
    [1440, 900],
    [1100, 700],
  ])('fits a %ix%i window without a sideways scroll or a cut button', async (width, height) => {
    const { host } = installingHost();
    const page = await open(host, width, height);
    const overflow = await page.evaluate(
      () => document.documentElement.scrollWidth - document.documentElement.clientWidth,
    );
    expect(overflow).toBe(0);
    for (const name of [
      `Descargar (${mb(574_041_195 + ENGINE_SIZE)})`,
      `Descargar (${mb(190_085_487 + ENGINE_SIZE)})`,
    ]) {
      const label = page.getByRole('button', { name }).locator('.mantine-Button-label');
      expect(await label.evaluate((el) => el.scrollWidth <= el.clientWidth)).toBe(true);
    }
    await page.screenshot({ path: `/tmp/dictation-section-${width}.png` });
    await page.close();
  });
});
