// The update banner and the updates section in Chromium at the two window sizes: every step of the banner and the
// section fit without a sideways scroll or a clipped button, with screenshots to look at.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { entrySuite } from '../../testing/browserSuite';

const entry = entrySuite('shell/update/updates.browser.entry.tsx');

// A desktop bridge in the page: an update is offered; its download reports 40% and then fails or stays running.
// Demo mode spares the page a database: there the update makes no copy first.
function installUpdater(page: Page, download: 'fails' | 'runs') {
  return page.addInitScript((outcome) => {
    localStorage.setItem('tavloDemo', '1');
    let pulls = 0;
    window.__TAVLO_IPC__ = {
      invoke: async (cmd: string) => {
        if (cmd === 'plugin:app|version') return '0.5.1';
        if (cmd === 'plugin:updater|check') {
          return { rid: 1, currentVersion: '0.5.1', version: '0.6.0', date: null, body: null, rawJson: {} };
        }
        if (cmd === 'plugin:updater|download_and_install') return { channel: 1 };
        if (cmd === 'plugin:__channel|fetch') {
          pulls += 1;
          if (pulls === 1) {
            return [
              { event: 'Started', data: { contentLength: 1000 } },
              { event: 'Progress', data: { chunkLength: 400 } },
            ];
          }
          if (outcome === 'fails') {
            return [{ event: 'Failed', data: { message: 'la firma del paquete no es válida; no se ha instalado' } }];
          }
          return new Promise(() => undefined);
        }
        return null;
      },
      invokeJson(cmd, args) {
        return this.invoke(cmd, args);
      },
      onEvent: () => undefined,
    };
  }, download);
}

// Nothing wider than the window, and every button whole inside it.
const fitsTheWindow = (page: Page) =>
  page.evaluate(() => {
    const width = document.documentElement.clientWidth;
    const buttons = [...document.querySelectorAll('button')].map((b) => b.getBoundingClientRect());
    return document.documentElement.scrollWidth <= width && buttons.every((b) => b.left >= 0 && b.right <= width);
  });

describe('update banner and updates section', () => {
  it.each([
    [1440, 900],
    [1100, 700],
  ])('fit at %ix%i in every step of the update', async (width, height) => {
    for (const download of ['runs', 'fails'] as const) {
      const page = await entry.open({ width, height }, (blank) => installUpdater(blank, download));
      await page.getByText('Hay una versión nueva de Tavlo: 0.6.0').waitFor();
      await page.getByText('Versión 0.5.1').waitFor();
      expect(await fitsTheWindow(page)).toBe(true);
      if (download === 'runs') await page.screenshot({ path: `/tmp/tavlo-update-idle-${width}.png` });

      await page.getByRole('button', { name: 'Actualizar ahora' }).click();
      if (download === 'runs') {
        await page.getByText('Descargando e instalando… Tavlo se reiniciará solo.').waitFor();
        await expect.poll(() => page.getByRole('progressbar').getAttribute('aria-valuenow')).toBe('40');
      } else {
        await page.getByText('No se pudo actualizar: la firma del paquete no es válida; no se ha instalado').waitFor();
        await page.getByRole('button', { name: 'Reintentar' }).waitFor();
      }
      expect(await fitsTheWindow(page)).toBe(true);
      await page.screenshot({ path: `/tmp/tavlo-update-${download}-${width}.png` });
      await page.close();
    }
  });
});
